#include "game/shell/GameOverManager.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/currency/AdForIapMoney.h"
#include "game/modes/Gamemode.h"
#include "game/progression/StatLine.h"
#include "game/progression/TrackableFloat.h"
#include "game/progression/XpManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

constexpr float kCountUpSeconds = 1;
constexpr float kStatLineDelay = 0.25f;
// At a quarter second each, the seventh line appears after about 1.75 s.
constexpr int kDelayedStatLines = 7;
// The limit itself counts: exactly 60 gives the step of 2.
constexpr double kLongGameSeconds = 60;

// Handles that are not set are skipped here and in show, so a screen may leave elements out.
void setText(const engine::Handle<engine::UiText>& text, const std::string& value) {
    if (text)
        text->text = value;
}

void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o)
        o->setActive(on);
}

}  // namespace

void GameOverManager::awake() {
    if (GameManager* root = GameManager::instance; root && root->State)
        root->State->SetState(GameStates::GameOver);
}

void GameOverManager::onEnable() {
    applyColor(showResult());
    showExperience();
    Gamemode* mode = Gamemode::currentMode;
    show(leaderboardButton, mode && mode->hybridLeaderboard.has_value());
    pendingStats_.clear();
    const bool frozen = TrackableFloat::ignoreMode;
    showStatsFrozen(frozen);
    for (TrackableFloat* t : TrackableFloat::thisSet()) {
        if (t->showToPlayer && !frozen)
            pendingStats_.push_back(t);
    }
    nextStat_ = 0;
    linesAdded_ = 0;
    nextLineIn_ = kStatLineDelay;
    // Every game brings the advertisement offer nearer; a long one twice as much.
    const int step = engine().clock().timeSinceSceneLoad() >= kLongGameSeconds ? 2 : 1;
    AdForIapMoney::IapMoneyToRewardAcquired(AdForIapMoney::IapMoneyToRewardAcquired() + step);
}

// Zeros after a real match would read as a fault: say why nothing was counted.
void GameOverManager::showStatsFrozen(bool frozen) {
    engine::UiText* note = statsFrozenText.get();
    if (!note)
        return;
    note->gameObject().setActive(frozen);
    if (!frozen)
        return;
    GameManager* root = GameManager::instance;
    if (root && root->BenchmarkMode()) {
        note->text = Terms::Text("gameover/StatsBenchmark");
        return;
    }
    const int level = root ? root->StartTrackableFloatAtLevel : 3;
    note->text = Terms::Format("gameover/StatsFrozen", {std::to_string(level)});
}

engine::Color GameOverManager::showResult() {
    Gamemode* mode = Gamemode::currentMode;
    if (mode && mode->hasStages) {
        showStageResult(isSessionSuccess, mode->LastBeatenStage(),
                        mode->includeStageProgressInScore);
        return isSessionSuccess ? OnWinColor : OnLoseColor;
    }
    showArcadeResult(mode ? mode->currentUserHiScore.value() : 0);
    return NeutralColor;
}

void GameOverManager::showStageResult(bool won, int lastBeaten, bool withProgress) {
    show(ScoreAttackResult, false);
    show(ProgressModeResult, true);
    // The win objects are only switched on here and never off, so they have to start hidden.
    if (won) {
        setText(ProgressModeText,
                Terms::Format("gameover/StageBeaten", {std::to_string(lastBeaten)}));
        for (const auto& o : ToActivateOnWin)
            show(o, true);
        return;
    }
    // The failed stage is the one after the last beaten: with 4 beaten the text names stage 5,
    // with none beaten stage 1.
    std::string text = Terms::Format("gameover/StageFailed", {std::to_string(lastBeaten + 1)});
    if (withProgress)
        text += Terms::Format("gameover/FailedAt", {completionInfo});
    setText(ProgressModeText, text);
}

void GameOverManager::showArcadeResult(int best) {
    show(ScoreAttackResult, true);
    if (ProgressModeText)
        ProgressModeText->gameObject().setActive(false);
    setText(scoreText, std::to_string(score));
    setText(scoreBestText, Terms::Format("gameover/Best", {std::to_string(best)}));
    // A score of 0 has nothing to count, so the text set above stays. Any other score is
    // overwritten from the first update on.
    countUpElapsed_ = score != 0 ? 0 : -1;
}

void GameOverManager::applyColor(engine::Color color) {
    for (const auto& image : ToColorConditional) {
        if (image)
            image->color = color;
    }
    if (applyConditionalColorToCameraBg) {
        if (engine::Camera* camera = engine::Camera::main(engine()))
            camera->backgroundColor = color;
    }
}

void GameOverManager::showExperience() {
    const XpManager::LastXpGain& gain = XpManager::lastXpGain;
    xpBase = gain.baseXp;
    xpBonus = gain.bonusXpTotal;
    setText(xpTimeText, Terms::Format("gameover/XpTime", {std::to_string(xpBase)}));
    setText(xpBonusText,
            xpBonus > 0 ? Terms::Format("gameover/XpBonus", {std::to_string(xpBonus)}) : "");
    const XpManager* xp = XpManager::Instance();
    // The boost line shows base and bonus together: 40 and 10 give 50.
    setText(xpDouble, xp && xp->HasPermanentXpBoost()
                          ? Terms::Format("gameover/XpDouble", {std::to_string(xpBase + xpBonus)})
                          : "");
}

void GameOverManager::update() {
    countUp();
    addStatLines();
}

void GameOverManager::countUp() {
    if (countUpElapsed_ < 0)
        return;
    countUpElapsed_ += engine().clock().deltaTime();
    const float t = std::min(1.0f, countUpElapsed_ / kCountUpSeconds);
    const float eased = engine::evaluateEase(engine::kDefaultEase, t);
    // The cast cuts off the fraction: at an eased value of 0.5 a score of 45 shows 22.
    setText(scoreText, std::to_string(static_cast<int>(eased * static_cast<float>(score))));
    // Back to the idle mark, so later frames leave the text alone.
    if (t >= 1)
        countUpElapsed_ = -1;
}

// The first lines come a quarter second apart, the rest one a frame.
void GameOverManager::addStatLines() {
    if (nextStat_ >= pendingStats_.size() || !statlineTemplate.valid())
        return;
    if (linesAdded_ < kDelayedStatLines) {
        nextLineIn_ -= engine().clock().deltaTime();
        if (nextLineIn_ > 0)
            return;
        // Adding the delay instead of setting it carries the overshoot over: at -0.05 left, the
        // next wait is 0.20 s, which keeps the average pace.
        nextLineIn_ += kStatLineDelay;
    }
    engine::GameObject* line = engine().instantiate(statlineTemplate, statsTargetContainer.get());
    ++linesAdded_;
    // The statistic leaves the queue even if no line could be created, so the list cannot get
    // stuck on it.
    TrackableFloat* stat = pendingStats_[nextStat_++];
    if (line) {
        if (auto* filler = line->getComponent<StatLine>())
            filler->SetFromTrackableFloat(*stat);
    }
}

void GameOverManager::ShowLeaderboard() {
    Gamemode::ShowLeaderboard(Gamemode::currentMode);
}

}  // namespace Halvo
