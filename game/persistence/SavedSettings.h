#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "game/persistence/SettingsBoolEnum.h"

namespace Halvo {

/// A map that is stored as two parallel lists, `keys` and `values`, in entry order.
template <typename K, typename V>
struct SerializableDictionary {
    std::vector<K> keys;
    std::vector<V> values;
    bool operator==(const SerializableDictionary&) const = default;
};

/// The values of the persisted boolean settings, by name, in registration order, with the
/// reaction each runs when it changes. One for the whole run (Instance()).
class SavedSettings {
public:
    using Reaction = std::function<void(bool)>;
    using DictionaryOfStringAndBool = SerializableDictionary<std::string, bool>;

    /// The save record: the names and values as two parallel lists in map order.
    struct Save {
        DictionaryOfStringAndBool boolDictionary;  ///< kept for the record's shape; not filled
        std::vector<std::string> BoolsKeys;
        std::vector<bool> BoolsValues;
        bool hasKeys = false;    ///< the record carried "BoolsKeys"
        bool hasValues = false;  ///< the record carried "BoolsValues"
        bool operator==(const Save&) const = default;
    };

    static SavedSettings& Instance();
    /// Fires after values may have changed: a write, a load of stored values, a registration
    /// or a new run. Lives as long as the program, so what shows a setting may listen to it
    /// across runs instead of reading the setting every frame.
    static engine::Event<>& Changed();
    /// Forgets every registered setting (a new run in the same process).
    static void ResetForNewRun();

    /// Registers `name` with its default and reaction; throws std::logic_error
    /// (name + " key name can only be used once.") for a name registered twice.
    void Register(const std::string& name, bool defaultValue, Reaction reaction);
    bool IsRegistered(const std::string& name) const;

    /// The value; throws std::out_of_range for a setting that was never registered.
    bool Get(SettingsBoolEnum setting) const;
    bool Get(const std::string& name) const;
    /// Stores a changed value, runs its reaction and asks for a save; the current value changes
    /// nothing at all.
    void Set(SettingsBoolEnum setting, bool value);
    void Set(const std::string& name, bool value);
    /// Stores the value, runs the reaction and asks for a save, even when it did not change.
    void Write(const std::string& name, bool value);

    /// Names in registration order.
    const std::vector<std::string>& Names() const { return order_; }

    static Save getSave();
    /// Applies stored values of registered names (no reaction, no save request). Throws
    /// std::runtime_error for lists of different lengths.
    static void Load(const Save& record);

    std::map<std::string, bool> peristantBoolDictionary;
    std::map<std::string, Reaction> peristantBoolActions;

private:
    SavedSettings() = default;
    std::vector<std::string> order_;
};

void to_json(nlohmann::json& j, const SavedSettings::Save& s);
void from_json(const nlohmann::json& j, SavedSettings::Save& s);

}  // namespace Halvo
