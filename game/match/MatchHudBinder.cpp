#include "game/match/MatchHudBinder.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/common/TextField.h"
#include "game/match/CurrentModeView.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"
#include "game/match/Timer.h"
#include "game/shell/MatchRoot.h"
#include "game/ui/Terms.h"

namespace Halvo {

bool MatchHudBinder::IsPaused(const engine::Engine& engine) {
    const MatchRoot* root = engine.service<MatchRoot>();
    return root && root->State && root->State->IsCurrentState(GameStates::Pause);
}

void MatchHudBinder::SetPaused(bool on) {
    // The match's own pause toggles: it is asked only for a change.
    if (GameplayManager* gm = match.get(); gm && IsPaused(engine()) != on)
        gm->pauseGame();
}

void MatchHudBinder::lateUpdate() {
    GameplayManager* gm = match.get();
    if (!gm)
        return;
    if (gm->scoreBox)
        hud.score->text = gm->scoreBox->text();
    // Matches without lives show no hearts; the others as many as they start with.
    const bool lives = gm->HPtext && gm->HPtext->gameObject().activeSelf();
    hud.showLives(gm->LifeCount(), lives ? Parameters::Common().livesAtStart.value() : 0);
    if (hud.lives) {
        hud.lives->gameObject().setActive(lives);
        if (lives)
            hud.lives->text = Terms::Format("match/Lives", {gm->HPtext->text()});
    }
    showCountdown(*gm);
    showPause();
    showTempo(*gm);
    showPower();
}

// The power control shows in a match that has a power to use, the tutorial's excepted.
void MatchHudBinder::showPower() {
    if (!hud.power)
        return;
    const auto& p = Parameters::I();
    const bool any = p.power != Powers::NullPower || p.powerHold != PowersHold::NullPower;
    const bool shown = any && !CurrentModeView::read().isTutorial;
    if (hud.power->activeSelf() != shown)
        hud.power->setActive(shown);
}

void MatchHudBinder::showPause() {
    const bool paused = IsPaused(engine());
    if (hud.pausePanel->activeSelf() == paused)
        return;
    hud.pausePanel->setActive(paused);
    if (!paused)
        hud.quitQuestion->setActive(false);
}

// The countdown and its ring show only in matches that have one.
void MatchHudBinder::showCountdown(const GameplayManager& gm) {
    const Timer* timer = gm.gameTimer.get();
    const bool shown = timer && gm.timerObject && gm.timerObject->activeSelf();
    hud.countdown->gameObject().setActive(shown);
    hud.countdownRing->gameObject().parent()->setActive(shown);
    if (shown)
        hud.showCountdown(timer->timeRemaining, timer->timerDuration);
}

void MatchHudBinder::showTempo(const GameplayManager& gm) {
    const int bpm = gm.currentBpm();
    if (bpm == shownBpm_)
        return;
    shownBpm_ = bpm;
    hud.tempo->text = Terms::Format("match/Tempo", {std::to_string(bpm)});
}

}  // namespace Halvo
