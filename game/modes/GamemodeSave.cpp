#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/modes/Gamemode.h"
#include "game/persistence/JsonFields.h"
#include "game/persistence/SaveManager.h"

namespace Halvo {

Gamemode::Save Gamemode::getSave() {
    if (!SaveManager::hasLoadedOnce)
        throw std::runtime_error("Trying to save a persistent object not loaded");
    Save save;
    for (const Gamemode* m : thisSet()) {
        save.objectList.push_back({static_cast<int>(m->gameMode), m->difficulty, m->SavedBest(),
                                   m->playCount, m->SavedConsecutiveLoss()});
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
        m->progressBehindChosenStage_.reset();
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
    s = {};
    s.gameMode = -1;  // an entry without a usable mode names no mode
    JsonFields::read(j, "gameMode", s.gameMode);
    JsonFields::read(j, "difficulty", s.difficulty);
    JsonFields::readCount(j, "currentUserHiScore", s.currentUserHiScore);
    JsonFields::readCount(j, "playCount", s.playCount);
    JsonFields::readCount(j, "consecutiveLoss", s.consecutiveLoss);
}

void to_json(nlohmann::json& j, const Gamemode::Save& s) {
    // Both pairs of braces are needed: a single pair would build a two-element array instead of an
    // object.
    j = nlohmann::json{{"objectList", s.objectList}};
}

void from_json(const nlohmann::json& j, Gamemode::Save& s) {
    s.objectList.clear();
    const nlohmann::json* list = JsonFields::member(j, "objectList");
    // A missing or malformed list yields an empty save, not an exception.
    if (!list || !list->is_array())
        return;
    for (const nlohmann::json& item : *list)
        s.objectList.push_back(item.get<Gamemode::thisSavable>());
}

}  // namespace Halvo
