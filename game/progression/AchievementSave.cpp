#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/Achievement.h"

namespace Halvo {

Achievement::Save Achievement::getSave() {
    if (!SaveManager::hasLoadedOnce)
        throw std::runtime_error("Trying to save a persistent object not loaded");
    Save save;
    for (const Achievement* a : thisSet())
        save.objectList.push_back(
            {a->id, a->rank, a->IsUnlocked(), a->isUnlockStateSyncWithGooglePlayGames});
    return save;
}

void Achievement::Load(const Save& save, bool sameUser) {
    // For the same user the save is merged: flags are only switched on, so an achievement unlocked
    // here stays unlocked when the save has it locked.
    if (!sameUser)
        Reset();
    for (const thisSavable& item : save.objectList) {
        Achievement* a = getByIdAndRank(item.id, item.rank);
        if (!a)
            continue;
        if (item.unlocked) {
            // Sets the state directly instead of calling Complete, so loading an old unlock shows
            // no alert and requests no save.
            a->state = AchievementState::Unlock;
            a->objective->setActive(false);
        }
        if (item.gpgSync)
            a->isUnlockStateSyncWithGooglePlayGames = true;
    }
    AchievementsChanged();
}

// Leaves the cached score alone; a caller has to run AchievementsChanged afterwards, as Load does.
void Achievement::Reset() {
    for (Achievement* a : thisSet()) {
        a->objective->setActive(true);
        a->isUnlockStateSyncWithGooglePlayGames = false;
        a->state = AchievementState::Reveal;
    }
}

void to_json(nlohmann::json& j, const Achievement::thisSavable& s) {
    j = nlohmann::json{
        {"id", s.id}, {"rank", s.rank}, {"unlocked", s.unlocked}, {"gpgSync", s.gpgSync}};
}

void from_json(const nlohmann::json& j, Achievement::thisSavable& s) {
    s.id = JsonFields::integerOr(j, "id", 0);
    s.rank = JsonFields::integerOr(j, "rank", 0);
    s.unlocked = j.value("unlocked", false);
    s.gpgSync = j.value("gpgSync", false);
}

void to_json(nlohmann::json& j, const Achievement::Save& s) {
    j = nlohmann::json{{"objectList", s.objectList}};
}

void from_json(const nlohmann::json& j, Achievement::Save& s) {
    s.objectList = j.value("objectList", std::vector<Achievement::thisSavable>{});
}

}  // namespace Halvo
