/*
 * Turns the progress of nine game classes into JSON text and puts a loaded document back into
 * them. recordsText asks each class for its save and keeps the text per record, so unchanged
 * records are not serialised again. apply goes the other way, one record at a time, and collects
 * problems as text so that one bad record does not cost the others. The names used in recordsText,
 * apply and memberNames have to agree: a name absent from the list is reported as unknown on load,
 * and a record that was not written as missing.
 */
#include "game/shell/SaveContainer.h"

#include <algorithm>
#include <functional>

#include "game/currency/IapMoney.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/SavedSettings.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/Reward.h"
#include "game/progression/TrackableFloat.h"
#include "game/progression/XpManager.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/RecordText.h"

namespace Halvo {
namespace {

using Apply = std::function<void(const nlohmann::json&)>;

// Applies one record; a record that is missing, of the wrong shape or refused by its class
// leaves that class as it was and is reported.
void applyRecord(const nlohmann::json& doc, const char* name, const Apply& apply,
                 std::vector<std::string>& problems) {
    auto it = doc.find(name);
    if (it == doc.end()) {
        problems.push_back(std::string("the record \"") + name + "\" is missing");
        return;
    }
    // Null means there is nothing to load, as recordsText writes for DailyObjective when it has no
    // save, so it is not a problem to report.
    if (it->is_null())
        return;
    if (!it->is_object()) {
        problems.push_back(std::string("the record \"") + name + "\" is not an object");
        return;
    }
    // Covers both the conversion from JSON and the class's own Load. An exception derived from
    // std::exception ends here as a problem text, and the next record is still applied.
    try {
        apply(*it);
    } catch (const std::exception& e) {
        problems.push_back(std::string("the record \"") + name +
                           "\" could not be read: " + e.what());
    }
}

}  // namespace

const std::vector<std::string>& SaveContainer::memberNames() {
    // The first four describe the document itself: apply accepts them as known but does not load
    // them. The other nine are the records.
    static const std::vector<std::string> names = {
        "version",   "buildVersion",   "gameplayTime", "cloudSaveID", "GameSettings",
        "Gamemode",  "Reward",         "TrackableInt", "IapMoney",    "DayManager",
        "XpManager", "DailyObjective", "Achievement"};
    return names;
}

// One kept text per record type, living as long as the container, so a save in which only the
// currency changed serialises only that record.
struct SaveContainer::Texts {
    RecordText<SavedSettings::Save> settings;
    RecordText<Gamemode::Save> modes;
    RecordText<Reward::Save> rewards;
    RecordText<TrackableFloat::Save> statistics;
    RecordText<IapMoney::Save> currency;
    RecordText<DayManager::Save> days;
    RecordText<XpManager::Save> experience;
    RecordText<DailyObjective::Save> daily;
    RecordText<Achievement::Save> achievements;
};

SaveContainer::SaveContainer(GameManager& root) : root_(root), texts_(std::make_unique<Texts>()) {}

// Defined where Texts is complete, because unique_ptr needs the whole type to delete it.
SaveContainer::~SaveContainer() = default;

float SaveContainer::gameplayTime() const {
    return root_.Stat_GameplayTime ? root_.Stat_GameplayTime->Overall() : 0.0f;
}

namespace {

// One member of the document, `"name":record` (the record's compact text).
void member(std::string& out, const char* name, const std::string& recordText) {
    // Nothing is escaped, so the name must be plain and the text already valid JSON: "XpManager"
    // with {} appends "XpManager":{} and a comma.
    out += '"';
    out += name;
    out += "\":";
    out += recordText;
    out += ',';
}

}  // namespace

// Returns the members without enclosing braces, so the caller has to place them inside an object.
// Although const, it updates the kept texts behind texts_.
std::string SaveContainer::recordsText() const {
    Texts& t = *texts_;
    std::string out;
    out.reserve(16 * 1024);
    member(out, "GameSettings", t.settings.of(SavedSettings::getSave()));
    member(out, "Gamemode", t.modes.of(Gamemode::getSave()));
    member(out, "Reward", t.rewards.of(Reward::getSave()));
    member(out, "TrackableInt", t.statistics.of(TrackableFloat::getSave()));
    member(out, "IapMoney", t.currency.of(IapMoney::getSave()));
    member(out, "DayManager", t.days.of(DayManager::getSave()));
    member(out, "XpManager", t.experience.of(XpManager::getSave()));
    if (auto daily = DailyObjective::getSave())
        member(out, "DailyObjective", t.daily.of(*daily));
    else
        member(out, "DailyObjective", "null");
    member(out, "Achievement", t.achievements.of(Achievement::getSave()));
    out.pop_back();  // the last comma
    return out;
}

// `sameUser` is handed to the loads of currency, modes, rewards, statistics, experience and
// achievements; settings, days and daily objectives load without it.
std::vector<std::string> SaveContainer::apply(const nlohmann::json& doc, bool sameUser) {
    std::vector<std::string> problems;
    // Unknown members are only reported; the known ones are still loaded.
    for (const auto& [name, value] : doc.items()) {
        const auto& known = memberNames();
        if (std::find(known.begin(), known.end(), name) == known.end())
            problems.push_back("the member \"" + name + "\" is unknown to this version");
    }
    applyRecord(
        doc, "GameSettings",
        [](const nlohmann::json& j) { SavedSettings::Load(j.get<SavedSettings::Save>()); },
        problems);
    applyRecord(
        doc, "IapMoney",
        [sameUser](const nlohmann::json& j) {
            // The save starts from the account's present values, so a field that from_json leaves
            // untouched keeps its value and does not fall back to a default.
            const IapMoney& account = IapMoney::Instance();
            IapMoney::Save save{account.Value(), account.wonFromAdWatchTotal, account.spent};
            from_json(j, save);
            IapMoney::Load(save, sameUser);
        },
        problems);
    applyRecord(
        doc, "Gamemode",
        [sameUser](const nlohmann::json& j) { Gamemode::Load(j.get<Gamemode::Save>(), sameUser); },
        problems);
    applyRecord(
        doc, "Reward",
        [sameUser](const nlohmann::json& j) { Reward::Load(j.get<Reward::Save>(), sameUser); },
        problems);
    applyRecord(
        doc, "TrackableInt",
        [sameUser](const nlohmann::json& j) {
            TrackableFloat::Load(j.get<TrackableFloat::Save>(), sameUser);
        },
        problems);
    applyRecord(
        doc, "DayManager",
        [](const nlohmann::json& j) {
            DayManager::Save save;
            // Starts from the current day and day streak for the same reason; without a manager
            // the defaults of Save are the base.
            if (const DayManager* days = DayManager::Instance())
                save = {days->CurrentDay(), days->CurrentConsecutiveDayCount()};
            from_json(j, save);
            DayManager::Load(save);
        },
        problems);
    applyRecord(
        doc, "XpManager",
        [sameUser](const nlohmann::json& j) {
            // Starts from the defaults of Save and not from live values, unlike the currency and
            // day records.
            XpManager::Save save;
            from_json(j, save);
            XpManager::Load(save, sameUser);
        },
        problems);
    applyRecord(
        doc, "DailyObjective",
        [](const nlohmann::json& j) { DailyObjective::Load(j.get<DailyObjective::Save>()); },
        problems);
    applyRecord(
        doc, "Achievement",
        [sameUser](const nlohmann::json& j) {
            Achievement::Load(j.get<Achievement::Save>(), sameUser);
        },
        problems);
    return problems;
}

}  // namespace Halvo
