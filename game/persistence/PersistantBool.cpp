/*
 * Keeps just the setting's key and forwards registration, reads and writes to the SavedSettings
 * singleton, so copies of a handle reach the same setting.
 */
#include "game/persistence/PersistantBool.h"

namespace Halvo {

PersistantBool::PersistantBool(SettingsBoolEnum keyEnum, bool defaultValue,
                               SavedSettings::Reaction action)
    : key(settingName(keyEnum)) {
    SavedSettings::Instance().Register(key, defaultValue, std::move(action));
}

bool PersistantBool::Value() const {
    return SavedSettings::Instance().Get(key);
}

void PersistantBool::Value(bool value) {
    SavedSettings::Instance().Write(key, value);
}

}  // namespace Halvo
