// The end of the match: closing the board, handing out the results, the game over.
#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "game/match/CurrentModeView.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchHandOff.h"
#include "game/match/MatchPowers.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/services/GameServices.h"
#include "game/shell/MatchRoot.h"

namespace Halvo {

void GameplayManager::EndingGame(bool success) {
    if (endingRequested())
        return;
    if (powers && powers->slowMotionOn()) {
        if (SlowMotionTimer)
            SlowMotionTimer->TimerPause();
        StopSlowMotion();
    }
    const engine::Handle<GameplayManager> self(this);
    GameplayManagerBase::EndingGame(success);
    // The benchmark leaves for the menu here; outside a frame that load happens at once and
    // takes this match with it.
    if (!self)
        return;
    traceMatchEvent("end", {{"success", success}, {"score", score.value()}});
    MatchRoot* gm = gameManager;
    if (gm) {
        // The average removal score of this game; a game without removals averages 0.
        const float count = gm->Stat_MatchingCount->CurrentGame();
        const float total = gm->Stat_MatchingScoreCount->CurrentGame();
        gm->Stat_AverageScorePerMatchInAGame->Input(count > 0 ? total / count : 0.0f);
    }
    clearBoardForEnding(success);
    const CurrentModeView mode = CurrentModeView::read();
    MatchHandOff& handOff = MatchHandOff::of(engine());
    if (mode.hasStages) {
        const int goal = Parameters::Common().goalScore;
        const int progress = goal > 0 ? static_cast<int>(std::floor(score * 100.0 / goal)) : 0;
        handOff.StageResult(success, std::min(99, progress));
        if (success && gm)
            gm->Stat_StagesCompleted->Add(1);
    }
    const MatchServiceRefs s = services();
    s.audio->stopMusic();
    s.audio->playEffect(success ? "Win" : "Lose");
    s.effects->Flash(1.9f, 0.12f, 0.2f, 1,
                     success ? engine::Color::white() : engine::Color::black());
    reportEnding(success);
    if (!success)
        s.effects->Shake(2, 0.2f);
    invoke(2.0f, [this] { GameOver(); });
}

// Walks a copied list of handles, so removals that change livingBubbles cannot disturb the loop,
// and an element that vanishes meanwhile just reads as null.
void GameplayManager::clearBoardForEnding(bool success) {
    const int bonus = Parameters::I().scoreForRemainingBubblesOnSuccess;
    std::vector<engine::Handle<bubble>> board;
    for (const auto& [id, b] : bubble::livingBubbles)
        board.emplace_back(b);
    for (const auto& h : board) {
        bubble* b = h.get();
        if (!b || !b->alive() || b->attackingState == BubbleAttackingState::Removal)
            continue;
        // Only a win pays for what is left: four elements at a bonus of 10 add 40.
        if (success && bonus > 0) {
            showFloatingScore({b->transform().position(), bonus, false, false, {}, 1, 1});
            scoreAdd(bonus);
        }
        b->safeRemove();
    }
}

void GameplayManager::reportEnding(bool success) {
    const CurrentModeView mode = CurrentModeView::read();
    MatchHandOff& handOff = MatchHandOff::of(engine());
    MatchRoot* gm = gameManager;
    const MatchServiceRefs s = services();
    AnalyticsParameters params{
        {"IsGameSuccess", success},
        {"HasModeStages", mode.hasStages},
        {"GameMode", mode.name},
        {"Stage", mode.lastBeatenStage},
        {"ConsecutiveLoss", handOff.consecutiveLoss()},
        {"Score", score.value()},
        {"playerLevel", s.experience->Level()},
        {"playDuration", static_cast<int>(std::ceil(engine().clock().timeSinceSceneLoad()))},
        {"playOverall", gm ? static_cast<int>(std::ceil(gm->Stat_GameplayTime->Overall())) : 0},
        {"dailyObjectivesCompleted", gm ? gm->Stat_DailyObjectiveCompleted->Overall() : 0.0f}};
    s.analytics->Send("gameOver_02", params);
}

void GameplayManager::OnGameOver() {
    // Clears the intensity that OnLifeChange raised, even when there is no game manager.
    publish(lifeVisualIntensityManager, 0);
    if (!gameManager)
        return;
    gameManager->Stat_GamesOverCount->Add(1);
    gameManager->Stat_GameplayTime->Add(static_cast<float>(engine().clock().timeSinceSceneLoad()));
}

void GameplayManager::SetXpOnGameOver() {
    const float played = static_cast<float>(engine().clock().timeSinceSceneLoad());
    float matchingScore = 0, chains = 0;
    if (gameManager) {
        matchingScore = gameManager->Stat_MatchingScoreCount->CurrentGame();
        chains = gameManager->Stat_Chains->CurrentGame();
    }
    MatchHandOff& handOff = MatchHandOff::of(engine());
    const int cost = handOff.costToPlay();
    const int percent = static_cast<int>(Parameters::I().xpBonusAsMultiplier * 100) + 30 * cost;
    services().experience->AddFromTimePlayed(played + 0.1f * matchingScore + 3 * chains, percent);
}

void GameplayManager::OnLifeChange(bool lifeLost) {
    const auto& p = Parameters::I();
    // The penalties are skipped when the last life goes, as lifeCount already holds the new value
    // here.
    if (lifeLost && lifeCount != 0) {
        services().effects->Shake(0.5f, 0.1f);
        if (p.SpeedReductionOnLifeLost > 0 && frequencyManager)
            frequencyManager->CurrentBpm(currentBpm() - p.SpeedReductionOnLifeLost);
        if (p.ScoreReductionOnLifeLost > 0)
            scoreAdd(-p.ScoreReductionOnLifeLost);
    }
    GameplayManagerBase::OnLifeChange(lifeLost);
    const int atStart = livesAtStart;
    // The intensity is the share of lives lost: 1 left of 4 publishes 0.75, none left publishes 1.
    // A start value of 0 is skipped because it would be the divisor.
    if (atStart != 0)
        publish(lifeVisualIntensityManager,
                1 - static_cast<float>(lifeCount) / static_cast<float>(atStart));
    traceMatchEvent("life", {{"lives", lifeCount.value()}});
}

}  // namespace Halvo
