#pragma once

namespace Halvo {

/// The frame-rate display and the frame-time record as the root drives them: shown or hidden
/// by the player's setting, counting afresh when the benchmark starts. Registered by the
/// frame-time record on the root object.
class IFrameCounters {
public:
    virtual ~IFrameCounters() = default;
    /// Shows or hides the frame-rate display.
    virtual void ShowFrameRate(bool on) = 0;
    /// Forgets the frames counted so far (the display's and the recorded frame times).
    virtual void RestartCounting() = 0;
};

}  // namespace Halvo
