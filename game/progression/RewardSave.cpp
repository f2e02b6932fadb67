#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/Reward.h"

namespace Halvo {

Reward::Save Reward::getSave() {
    if (!SaveManager::hasLoadedOnce)
        throw std::runtime_error("Trying to save a persistent object not loaded");
    Save save;
    // Stores the raw active flag, not the result of Active().
    for (const Reward* r : thisSet())
        save.objectList.push_back({r->id, r->rank, r->shownAsNew, r->bought, r->active});
    return save;
}

void Reward::Load(const Save& save, bool sameUser) {
    if (!sameUser)
        Reset();
    // Rewards without a row keep their present state. The fields are written directly, so loading
    // raises no alert, event or save request.
    for (const thisSavable& item : save.objectList) {
        Reward* r = getByIdAndRank(item.id, item.rank);
        if (!r)
            continue;
        r->shownAsNew = item.shownAsNew;
        r->bought = item.bought;
        r->active = item.active;
    }
}

void Reward::Reset() {
    for (Reward* r : thisSet()) {
        r->bought = false;
        r->active = false;
    }
}

void to_json(nlohmann::json& j, const Reward::thisSavable& s) {
    j = nlohmann::json{{"id", s.id},
                       {"rank", s.rank},
                       {"shownAsNew", s.shownAsNew},
                       {"bought", s.bought},
                       {"active", s.active}};
}

void from_json(const nlohmann::json& j, Reward::thisSavable& s) {
    s.id = JsonFields::integerOr(j, "id", 0);
    s.rank = JsonFields::integerOr(j, "rank", 0);
    s.shownAsNew = j.value("shownAsNew", false);
    s.bought = j.value("bought", false);
    s.active = j.value("active", false);
}

void to_json(nlohmann::json& j, const Reward::Save& s) {
    j = nlohmann::json{{"objectList", s.objectList}};
}

void from_json(const nlohmann::json& j, Reward::Save& s) {
    s.objectList = j.value("objectList", std::vector<Reward::thisSavable>{});
}

}  // namespace Halvo
