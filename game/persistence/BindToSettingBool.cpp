/*
 * Keeps a toggle and two groups of objects in step with one stored setting. Enabling loads the
 * value into the toggle, subscribes to it and refreshes the groups; a toggle change writes the
 * setting and refreshes again.
 */
#include "game/persistence/BindToSettingBool.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/persistence/SavedSettings.h"

namespace Halvo {

bool BindToSettingBool::ThisBool() const {
    return SavedSettings::Instance().Get(setting);
}

void BindToSettingBool::ThisBool(bool value) {
    SavedSettings::Instance().Set(setting, value);
    Refresh();
}

void BindToSettingBool::Refresh() {
    const bool on = ThisBool();
    for (auto& o : ActiveOnTrue) {
        if (o)
            o->setActive(on);
    }
    for (auto& o : ActiveOnFalse) {
        if (o)
            o->setActive(!on);
    }
}

void BindToSettingBool::onEnable() {
    if (engine::Toggle* t = toggle.get()) {
        // The value is set before the listener is added, so loading it does not write the setting
        // back.
        t->setIsOn(ThisBool(), false);
        toggleListener_ = t->onValueChanged.add([this](bool on) { ThisBool(on); });
    }
    Refresh();
}

void BindToSettingBool::onDisable() {
    if (engine::Toggle* t = toggle.get(); t && toggleListener_)
        t->onValueChanged.remove(toggleListener_);
    // Zero means not subscribed, so a repeated disable removes nothing.
    toggleListener_ = 0;
}

}  // namespace Halvo
