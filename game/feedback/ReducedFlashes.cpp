/*
 * Reads the option from the saved settings and does the timing sums for blinks and rate-limited
 * events.
 */
#include "game/feedback/ReducedFlashes.h"

#include <algorithm>

#include "game/persistence/SavedSettings.h"

namespace Halvo {

bool ReducedFlashes::On() {
    const SavedSettings& s = SavedSettings::Instance();
    const std::string name = settingName(SettingsBoolEnum::ReducedFlashes);
    return s.IsRegistered(name) && s.Get(name);
}

float ReducedFlashes::BlinkHalfPeriod(float halfPeriod) {
    if (!On())
        return halfPeriod;
    // While the option is on, 0.1 s becomes 0.2 s and 0.5 s stays.
    return std::max(halfPeriod, static_cast<float>(kMinInterval / 2));
}

bool FlashRateLimit::wouldPass(double now) const {
    // The first event passes whatever the clock reads.
    return !hasPassed_ || now - lastPassed_ >= minInterval_;
}

bool FlashRateLimit::tryPass(double now) {
    if (!wouldPass(now))
        return false;
    lastPassed_ = now;
    hasPassed_ = true;
    return true;
}

}  // namespace Halvo
