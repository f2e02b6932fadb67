#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/DailyObjective.h"

namespace Halvo {

std::optional<DailyObjective::Save> DailyObjective::getSave() {
    if (!SaveManager::hasLoadedOnce)
        return std::nullopt;
    Save save;
    save.globalCompleted = globalCompleted;
    for (DailyObjectiveType t : typeList) {
        for (const DailyObjective* d : ActiveList(t))
            save.objectList.push_back({d->index, d->completed, static_cast<int>(d->type)});
    }
    return save;
}

void DailyObjective::flush() {
    for (DailyObjectiveType t : typeList) {
        // Must come before the clear, which drops the list of what to switch off. Completed flags
        // stay as they are until the next draw overwrites them.
        for (DailyObjective* d : ActiveList(t))
            d->objective->setActive(false);
        ActiveList(t).clear();
    }
}

void DailyObjective::Load(const Save& save) {
    globalCompleted = save.globalCompleted;
    flush();
    for (const thisSavable& item : save.objectList) {
        // Checked before the cast because the pool lookup treats anything other than Cumulative as
        // Challenge: a stored type of 7 would otherwise pick a challenge.
        if (item.type != static_cast<int>(DailyObjectiveType::Cumulative) &&
            item.type != static_cast<int>(DailyObjectiveType::Challenge))
            continue;
        const auto type = static_cast<DailyObjectiveType>(item.type);
        const auto& pool = PoolList(type);
        auto& active = ActiveList(type);
        // The negative test comes first, since a negative index would turn into a huge unsigned
        // one.
        if (item.index < 0 || static_cast<std::size_t>(item.index) >= pool.size())
            continue;
        DailyObjective* d = pool[static_cast<std::size_t>(item.index)];
        // A save from elsewhere may repeat an entry or list too many: the day has only so many.
        if (std::find(active.begin(), active.end(), d) != active.end() ||
            static_cast<int>(active.size()) >= maxObjectiveActiveAtOnce(type))
            continue;
        d->draw(item.index, item.completed);
    }
}

void to_json(nlohmann::json& j, const DailyObjective::thisSavable& s) {
    j = nlohmann::json{{"index", s.index}, {"completed", s.completed}, {"type", s.type}};
}

void from_json(const nlohmann::json& j, DailyObjective::thisSavable& s) {
    s.index = JsonFields::integerOr(j, "index", 0);
    s.completed = j.value("completed", false);
    s.type = JsonFields::integerOr(j, "type", 0);
}

void to_json(nlohmann::json& j, const DailyObjective::Save& s) {
    j = nlohmann::json{{"globalCompleted", s.globalCompleted}, {"objectList", s.objectList}};
}

void from_json(const nlohmann::json& j, DailyObjective::Save& s) {
    s.globalCompleted = j.value("globalCompleted", false);
    s.objectList = j.value("objectList", std::vector<DailyObjective::thisSavable>{});
}

}  // namespace Halvo
