#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/progression/SaveManagerLink.h"
#include "game/progression/TrackableFloat.h"

namespace Halvo {

TrackableFloat::Save TrackableFloat::getSave() {
    if (!SaveManagerLink::current().hasLoadedOnce())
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
    s.id = j.value("id", 0);
    s.today = j.value("today", 0.0f);
    s.overall = j.value("overall", 0.0f);
}

void to_json(nlohmann::json& j, const TrackableFloat::Save& s) {
    j = nlohmann::json{{"objectList", s.objectList}};
}

void from_json(const nlohmann::json& j, TrackableFloat::Save& s) {
    s.objectList = j.value("objectList", std::vector<TrackableFloat::thisSavable>{});
}

}  // namespace Halvo
