#include "game/persistence/SavedSettings.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"

namespace Halvo {
namespace {

std::unique_ptr<SavedSettings>& slot() {
    static std::unique_ptr<SavedSettings> settings;
    return settings;
}

}  // namespace

SavedSettings& SavedSettings::Instance() {
    auto& s = slot();
    if (!s)
        s.reset(new SavedSettings());
    return *s;
}

engine::Event<>& SavedSettings::Changed() {
    static engine::Event<> changed;
    return changed;
}

void SavedSettings::ResetForNewRun() {
    slot().reset();
    Changed().invoke();
}

void SavedSettings::Register(const std::string& name, bool defaultValue, Reaction reaction) {
    if (IsRegistered(name))
        throw std::logic_error(name + " key name can only be used once.");
    order_.push_back(name);
    peristantBoolDictionary[name] = defaultValue;
    peristantBoolActions[name] = std::move(reaction);
    Changed().invoke();
}

bool SavedSettings::IsRegistered(const std::string& name) const {
    return peristantBoolDictionary.count(name) != 0;
}

bool SavedSettings::Get(SettingsBoolEnum setting) const {
    return Get(settingName(setting));
}

bool SavedSettings::Get(const std::string& name) const {
    return peristantBoolDictionary.at(name);
}

void SavedSettings::Set(SettingsBoolEnum setting, bool value) {
    Set(settingName(setting), value);
}

void SavedSettings::Set(const std::string& name, bool value) {
    if (peristantBoolDictionary.at(name) == value)
        return;
    Write(name, value);
}

void SavedSettings::Write(const std::string& name, bool value) {
    peristantBoolDictionary.at(name) = value;
    // A reaction may run code that reads the settings again: take a copy first.
    Reaction reaction = peristantBoolActions[name];
    if (reaction)
        reaction(value);
    Changed().invoke();
    RequestSave("data");
}

SavedSettings::Save SavedSettings::getSave() {
    if (!SaveManager::hasLoadedOnce)
        throw std::logic_error("Trying to save a persistent object not loaded");
    const SavedSettings& s = Instance();
    Save save;
    for (const std::string& name : s.order_) {
        save.BoolsKeys.push_back(name);
        save.BoolsValues.push_back(s.peristantBoolDictionary.at(name));
    }
    save.hasKeys = save.hasValues = true;
    return save;
}

void SavedSettings::Load(const Save& record) {
    if (!record.hasKeys || !record.hasValues)
        return;
    if (record.BoolsKeys.size() != record.BoolsValues.size()) {
        throw std::runtime_error(fmt::format(
            "there are {0} keys and {1} values after deserialization. Make sure that both key "
            "and value types are serializable.",
            record.BoolsKeys.size(), record.BoolsValues.size()));
    }
    SavedSettings& s = Instance();
    for (std::size_t i = 0; i < record.BoolsKeys.size(); ++i) {
        auto it = s.peristantBoolDictionary.find(record.BoolsKeys[i]);
        if (it != s.peristantBoolDictionary.end())
            it->second = record.BoolsValues[i];
    }
    Changed().invoke();
}

void to_json(nlohmann::json& j, const SavedSettings::Save& s) {
    j = nlohmann::json::object();
    j["boolDictionary"] = {{"keys", s.boolDictionary.keys}, {"values", s.boolDictionary.values}};
    j["BoolsKeys"] = s.BoolsKeys;
    j["BoolsValues"] = s.BoolsValues;
}

void from_json(const nlohmann::json& j, SavedSettings::Save& s) {
    s = {};
    const nlohmann::json* keys = JsonFields::member(j, "BoolsKeys");
    const nlohmann::json* values = JsonFields::member(j, "BoolsValues");
    s.hasKeys = keys && keys->is_array();
    s.hasValues = values && values->is_array();
    if (!s.hasKeys || !s.hasValues) {
        s.hasKeys = s.hasValues = false;
        return;
    }
    for (const auto& k : *keys)
        s.BoolsKeys.push_back(k.is_string() ? k.get<std::string>() : std::string());
    for (std::size_t i = 0; i < values->size(); ++i) {
        const nlohmann::json& v = (*values)[i];
        s.BoolsValues.push_back(v.is_boolean() && v.get<bool>());
        // A value of another type is no value: its name is dropped so the setting keeps its own.
        if (!v.is_boolean() && i < s.BoolsKeys.size())
            s.BoolsKeys[i].clear();
    }
}

}  // namespace Halvo
