#include "game/match/MatchHudBinder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/common/TextField.h"
#include "game/match/ComboManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"
#include "game/match/Timer.h"
#include "game/match/bubble.h"
#include "game/shell/GameManager.h"
#include "game/ui/Terms.h"

namespace Halvo {

bool MatchHudBinder::IsPaused() {
    const GameManager* root = GameManager::instance;
    return root && root->State && root->State->IsCurrentState(GameStates::Pause);
}

void MatchHudBinder::SetPaused(bool on) {
    // The match's own pause toggles: it is asked only for a change.
    if (GameplayManager* gm = match.get(); gm && IsPaused() != on)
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
    showCountdown(*gm);
    showPause();
    if (gm->comboManager)
        hud.comboFill->fillAmount = gm->comboManager->InternalLevel();
    showTempo(*gm);
    showNextElement();
}

void MatchHudBinder::showPause() {
    const bool paused = IsPaused();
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

// The front of the queue the next element is drawn from.
void MatchHudBinder::showNextElement() {
    const auto& queue = bubble::draws.nextBubbles;
    if (queue.empty())
        return;
    hud.previewDisc->color = queue.front().color;
    const int value = queue.front().innerValue;
    hud.previewNumber->text = Parameters::I().IsBubbleValueDisplayed ? std::to_string(value) : "";
}

}  // namespace Halvo
