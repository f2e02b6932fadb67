#pragma once

#include <string>

#include "game/persistence/SavedSettings.h"

namespace Halvo {

/// A handle to one persisted boolean setting, read like a bool.
class PersistantBool {
public:
    /// An empty handle (a setting that is not registered).
    PersistantBool() = default;
    /// Registers the setting with its default and reaction (see SavedSettings::Register).
    PersistantBool(SettingsBoolEnum keyEnum, bool defaultValue, SavedSettings::Reaction action);

    /// The stored value.
    bool Value() const;
    /// Stores the value, runs the reaction and asks for a save, even when it did not change.
    void Value(bool value);
    operator bool() const { return Value(); }

    std::string key;
};

}  // namespace Halvo
