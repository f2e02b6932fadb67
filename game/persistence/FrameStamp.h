#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Halvo {

/// The "@" + frame number that begins the log lines of the shell and persistence code: the
/// running engine's frame count (0 without an engine), unless a test sets its own source.
class FrameStamp {
public:
    using Source = std::function<std::int64_t()>;

    /// Installs where the frame number comes from (an empty function restores 0).
    static void setSource(Source source);
    /// The current frame number.
    static std::int64_t frame();
    /// "@" followed by the current frame number.
    static std::string prefix();
};

}  // namespace Halvo
