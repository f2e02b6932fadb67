#include "game/feedback/ReducedFlashes.h"

#include <algorithm>

#include "game/persistence/SavedSettings.h"

namespace Halvo {

bool ReducedFlashes::On() {
    // Every blinking look asks each frame: the setting is looked up by its name once after
    // each change of the settings (written, loaded or a new run), not at every ask.
    static bool known = false;
    static bool on = false;
    static const engine::SubscriptionId watch = SavedSettings::Changed().add([] { known = false; });
    (void)watch;
    if (!known) {
        const SavedSettings& s = SavedSettings::Instance();
        const std::string name = settingName(SettingsBoolEnum::ReducedFlashes);
        on = s.IsRegistered(name) && s.Get(name);
        known = true;
    }
    return on;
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
