#pragma once

namespace Halvo {

/// The reduced-flash option: while it is on, screen flashes, camera shakes and blinks change
/// the picture less than three times a second. Each effect slows itself down rather than
/// going away, so the feedback stays.
struct ReducedFlashes {
    /// The shortest time between two flashes (or two shake targets, or two blinks) while the
    /// option is on: 2.5 a second, safely under three.
    static constexpr double kMinInterval = 0.4;

    /// Whether the option is on (off when the settings are not registered, as in some tools).
    static bool On();
    /// The half period of a blink of `halfPeriod` seconds as it may be shown now: raised to
    /// half of kMinInterval while the option is on.
    static float BlinkHalfPeriod(float halfPeriod);
};

/// Lets events through at most once per `minInterval` seconds of a clock the caller reads.
class FlashRateLimit {
public:
    explicit FlashRateLimit(double minInterval = ReducedFlashes::kMinInterval)
        : minInterval_(minInterval) {}

    /// Whether an event at `now` may happen; if so it counts as the latest one.
    bool tryPass(double now);
    /// Whether an event at `now` would pass, without counting it.
    bool wouldPass(double now) const;

private:
    double minInterval_;
    double lastPassed_ = 0;
    bool hasPassed_ = false;
};

}  // namespace Halvo
