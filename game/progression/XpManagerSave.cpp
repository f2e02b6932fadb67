/*
 * Moves the experience and the permanent bonus between the live manager, the save record and JSON.
 * Reading keeps the record's existing value for a field that is missing or rejected.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/XpManager.h"

namespace Halvo {

XpManager::Save XpManager::getSave() {
    // Before the first load the manager holds only starting values, which must not pass for the
    // player's progress.
    if (!SaveManager::hasLoadedOnce)
        throw std::logic_error("Trying to save a persistent object not loaded");
    Save save;
    if (const XpManager* m = Instance()) {
        save.xp = m->xp;
        save.permanentMultiplierAsPercent = m->permanentMultiplierAsPercentCurrent;
    }
    return save;
}

void XpManager::Load(const Save& save, bool sameUser) {
    XpManager* m = Instance();
    if (!m)
        return;
    // The field is written directly because the Xp setter would raise a level event and request a
    // save.
    m->xp = save.xp;
    m->permanentMultiplierAsPercentCurrent = save.permanentMultiplierAsPercent;
    // For the same user the displayed values stay behind, leaving the gauge a difference to
    // animate.
    if (!sameUser) {
        m->levelDisplayed = m->Level();
        m->CompletionFactorToNextLevelDisplayed = m->CompletionFactorToNextLevel();
    }
}

void to_json(nlohmann::json& j, const XpManager::Save& s) {
    j = nlohmann::json{{"version", 0},
                       {"xp", s.xp},
                       {"permanentMultiplierAsPercent", s.permanentMultiplierAsPercent}};
}

void from_json(const nlohmann::json& j, XpManager::Save& s) {
    float xp = s.xp;
    // Experience starts at level 1 and only grows; anything below is no experience at all.
    if (JsonFields::read(j, "xp", xp) && xp >= 1)
        s.xp = xp;
    int bonus = s.permanentMultiplierAsPercent;
    // A stored bonus of 150 is read as 100.
    if (JsonFields::readCount(j, "permanentMultiplierAsPercent", bonus))
        s.permanentMultiplierAsPercent = std::min(bonus, 100);
}

}  // namespace Halvo
