/*
 * Moves the day and overall figures of the registered statistics to and from their JSON record,
 * with the id as the only link between an entry and its statistic. getSave and Load copy between
 * the registry and plain structs; the JSON functions convert those structs and leave the registry
 * alone.
 */
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/TrackableFloat.h"

namespace Halvo {

TrackableFloat::Save TrackableFloat::getSave() {
    if (!SaveManager::hasLoadedOnce)
        throw std::runtime_error("Trying to save a persistent object not loaded");
    Save save;
    for (const TrackableFloat* t : thisSet())
        save.objectList.push_back({t->id, t->today, t->overall});
    return save;
}

void TrackableFloat::Load(const Save& save, bool sameUser) {
    if (!sameUser)
        Reset();
    for (const thisSavable& item : save.objectList) {
        // If an id occurs twice in the list, the later entry wins.
        if (TrackableFloat* t = getById(item.id)) {
            t->today = item.today;
            t->overall = item.overall;
        }
    }
}

void to_json(nlohmann::json& j, const TrackableFloat::thisSavable& s) {
    j = nlohmann::json{{"id", s.id}, {"today", s.today}, {"overall", s.overall}};
}

void from_json(const nlohmann::json& j, TrackableFloat::thisSavable& s) {
    s = {};
    s.id = -1;  // an entry without a usable id names no statistic
    JsonFields::read(j, "id", s.id);
    JsonFields::read(j, "today", s.today);
    JsonFields::read(j, "overall", s.overall);
}

void to_json(nlohmann::json& j, const TrackableFloat::Save& s) {
    j = nlohmann::json{{"objectList", s.objectList}};
}

void from_json(const nlohmann::json& j, TrackableFloat::Save& s) {
    s.objectList.clear();
    const nlohmann::json* list = JsonFields::member(j, "objectList");
    // A missing list, or one that is not an array, gives an empty save, so a Load of it changes no
    // day or overall figure.
    if (!list || !list->is_array())
        return;
    for (const nlohmann::json& item : *list)
        s.objectList.push_back(item.get<TrackableFloat::thisSavable>());
}

}  // namespace Halvo
