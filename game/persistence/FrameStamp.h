#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Halvo {

/// The "@" + frame number that begins the log lines of the shell and persistence code. The
/// root object installs the engine's frame counter; until then the frame reads as 0.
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
