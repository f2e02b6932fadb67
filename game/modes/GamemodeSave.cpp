#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/modes/Gamemode.h"
#include "game/progression/SaveManagerLink.h"

namespace Halvo {

Gamemode::Save Gamemode::getSave() {
    if (!SaveManagerLink::current().hasLoadedOnce())
        throw std::runtime_error("Trying to save a persistent object not loaded");
    Save save;
    for (const Gamemode* m : thisSet()) {
        save.objectList.push_back({static_cast<int>(m->gameMode), m->difficulty,
                                   m->currentUserHiScore.value(), m->playCount,
                                   m->consecutiveLoss});
    }
    return save;
}

void Gamemode::Load(const Save& save, bool sameUser) {
    if (!sameUser) {
        for (Gamemode* m : thisSet())
            m->Reset();
    }
    for (const thisSavable& item : save.objectList) {
        Gamemode* m =
            getByGameModeAndDifficulty(static_cast<GameModesEnum>(item.gameMode), item.difficulty);
        if (!m)
            continue;
        m->currentUserHiScore = item.currentUserHiScore;
        m->playCount = item.playCount;
        m->consecutiveLoss = item.consecutiveLoss;
    }
}

void to_json(nlohmann::json& j, const Gamemode::thisSavable& s) {
    j = nlohmann::json{{"gameMode", s.gameMode},
                       {"difficulty", s.difficulty},
                       {"currentUserHiScore", s.currentUserHiScore},
                       {"playCount", s.playCount},
                       {"consecutiveLoss", s.consecutiveLoss}};
}

void from_json(const nlohmann::json& j, Gamemode::thisSavable& s) {
    s.gameMode = j.value("gameMode", 0);
    s.difficulty = j.value("difficulty", 0);
    s.currentUserHiScore = j.value("currentUserHiScore", 0);
    s.playCount = j.value("playCount", 0);
    s.consecutiveLoss = j.value("consecutiveLoss", 0);
}

void to_json(nlohmann::json& j, const Gamemode::Save& s) {
    j = nlohmann::json{{"objectList", s.objectList}};
}

void from_json(const nlohmann::json& j, Gamemode::Save& s) {
    s.objectList = j.value("objectList", std::vector<Gamemode::thisSavable>{});
}

}  // namespace Halvo
