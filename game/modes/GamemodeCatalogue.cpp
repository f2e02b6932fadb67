#include "game/modes/GamemodeCatalogue.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Localization.h"
#include "game/match/Parameters.h"
#include "game/modes/GamemodeServices.h"
#include "game/persistence/GameConfig.h"

namespace Halvo {

namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

GamemodeCatalogue::GamemodeCatalogue() = default;
GamemodeCatalogue::~GamemodeCatalogue() = default;

const std::vector<std::string>& GamemodeCatalogue::LeagueNames() {
    static const std::vector<std::string> names = {
        "Bronze League",    "Bronze II League",  "Bronze III League", "Silver I League",
        "Silver II League", "Silver III League", "Gold League",       "Gold II League",
        "Gold III League",  "Platine League"};
    return names;
}

std::string GamemodeCatalogue::LeagueTerm(const std::string& leagueName) {
    return "league/" + leagueName;
}

void GamemodeCatalogue::setStageInGamemode(int stage, int easyGoalScore, int hardGoalScore,
                                           int easySpeed, int hardSpeed, float easyElementSize,
                                           float hardElementSize, float easyDangerDuration,
                                           float hardDangerDuration) {
    // Stages count from 1. Below that the curve is meaningless: it divides by zero at -100
    // and gives the hard end, or goals in the millions, in between.
    stage = std::max(stage, 1);
    // The mix of single and double precision is deliberate: it fixes the curve's exact values.
    const float grown = 1.0f + 0.01f * static_cast<float>(stage);
    // At stage 100 `a` is 2³ = 8 and `linear` is 3, so t = 1 - 3/8 = 0.625; at stage 1 t is about
    // 0.01. From there t climbs ever more slowly towards 1, the hard end. With the default speeds
    // stage 100 plays at 30 + 80 * 0.625 = 80.
    const double a = std::pow(static_cast<double>(grown), 3.0);
    const float linear = 1.0f + 0.02f * static_cast<float>(stage);
    const float t = static_cast<float>(1.0 - linear / a);

    Parameters& p = Parameters::I();
    auto& common = Parameters::Common();
    p.initialSpeedAsBpm = static_cast<int>(
        std::floor(lerp(static_cast<float>(easySpeed), static_cast<float>(hardSpeed), t)));
    p.dangerTimerDuration = lerp(easyDangerDuration, hardDangerDuration, t);
    p.bubbleBaseSizeFactor = lerp(easyElementSize, hardElementSize, t);
    // The goal does not go through lerp and its clamp, so it relies on the stage floor above to
    // keep t between 0 and 1. Defaults at stage 100: 50 + 201 * 0.625 = 175.6, stored as 175.
    common.goalScore = static_cast<int>(std::floor(
        static_cast<float>(easyGoalScore) + static_cast<float>(hardGoalScore - easyGoalScore) * t));
    common.isGoalScore = true;
    common.difficultyRaisePeriod = 1e8f;
    common.difficultyRaiseFactor = 1;
}

void GamemodeCatalogue::toDoOnConsecutiveLoss(Gamemode& mode) {
    const int progress = mode.LastStageProgress();
    if (progress < 90) {
        mode.LoadGameplayScene();
        return;
    }
    const float goal = static_cast<float>(Parameters::Common().goalScore.value());
    // Only the figure shown in the prompt: a goal of 175 at 95 % progress gives 175 * 0.2 * 0.95 =
    // 33.25, rounded up to 34.
    const int bonus =
        static_cast<int>(std::ceil(goal * 0.2f * (static_cast<float>(progress) / 100.0f)));
    GamemodeServices& s = GamemodeServices::current();
    const std::string prompt = engine::Localization::formatPositional(
        s.term("general_ui/Stage Bonus On Start"),
        {s.namedValue(1, "yellow"), std::to_string(bonus), s.term("Common/Best score")});
    // The answer may come after this function has returned, so the callbacks hold a pointer and
    // the mode must outlive the dialog.
    Gamemode* target = &mode;
    auto startPlain = [target] { target->LoadGameplayScene(); };
    s.querySpend(
        1, prompt,
        [target] {
            // querySpend only asks; the currency is taken here. The fraction has to be set before
            // the scene loads.
            GamemodeServices::current().spend(1, "unspecified");
            Parameters::I().highscoreStageFractionToKeepAtStart = 0.2f;
            target->LoadGameplayScene();
        },
        startPlain, startPlain);
}

Gamemode& GamemodeCatalogue::keep(std::vector<std::unique_ptr<Gamemode>>& made,
                                  std::unique_ptr<Gamemode> mode) {
    // The returned reference stays valid when the vector grows or is moved from, because the mode
    // itself sits on the heap.
    made.push_back(std::move(mode));
    return *made.back();
}

HybridLeaderboard GamemodeCatalogue::board(GameModesEnum mode) const {
    std::string id;
    if (auto it = leaderboardIds.find(mode); it != leaderboardIds.end()) {
        // An entry in the map wins even when its identifier is empty; the configuration is
        // consulted only when the mode has no entry.
        id = it->second;
    } else {
        const auto& configured = GameConfig::Current().leaderboardIds;
        if (auto c = configured.find(GameModesEnumName(mode)); c != configured.end())
            id = c->second;
    }
    return HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::hybrid, id);
}

void GamemodeCatalogue::InitGamemodes(const std::string& gameplaySceneName) {
    Gamemode::defaultSceneName = gameplaySceneName;
    // Built aside: on a failure the modes made so far leave the registry with this vector.
    std::vector<std::unique_ptr<Gamemode>> made;
    makeModes(made);
    for (auto& mode : made) {
        if (mode->hasStages)
            mode->setActionOn([this](Gamemode& m) { toDoOnConsecutiveLoss(m); });
        owned_.push_back(std::move(mode));
    }
}

}  // namespace Halvo
