/*
 * Leads the player through the tutorial's phases and starts the tutorial match. Enabling works out
 * whether this is the first time and opens phase 0; each step hides one phase, shows its neighbour
 * and sets the buttons again. The last phase offers play to a first-time player and close to
 * others.
 */
#include "game/shell/HowToPlay.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/shell/GameManager.h"

namespace Halvo {
namespace {

bool tutorialFinished() {
    // Without the root's settings (a panel built on its own) the tutorial counts as unfinished.
    const auto& key = GameSettings::HasUserFinishedTutorial.key;
    // Registration is tested first, so the setting is not read without it.
    return SavedSettings::Instance().IsRegistered(key) && GameSettings::HasUserFinishedTutorial;
}

float overallPlayTime() {
    const GameManager* root = GameManager::instance;
    // A missing root or statistic counts as no play time.
    return root && root->Stat_GameplayTime ? root->Stat_GameplayTime->Overall() : 0.0f;
}

void setShown(engine::Handle<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

}  // namespace

bool HowToPlay::LastPhase() const {
    // The size is converted before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number.
    return currentPhase == static_cast<int>(Phases.size()) - 1;
}

void HowToPlay::computeFirstTime() {
    // Any recorded play time, even a fraction of a second, ends the first time, though the
    // tutorial is unfinished.
    isFirstTime = !tutorialFinished() && overallPlayTime() == 0.0f;
    engine::Log::message("{} HowToPlay IsFirstTime:{}", FrameStamp::prefix(), isFirstTime);
}

void HowToPlay::onEnable() {
    computeFirstTime();
    ShowHowToPlay();
}

void HowToPlay::start() {
    computeFirstTime();
    if (isFirstTime)
        ShowHowToPlay();
}

void HowToPlay::ShowHowToPlay() {
    if (Phases.empty())
        return;
    currentPhase = 0;
    // All phases are hidden first, since any of them may still be showing from an earlier use.
    for (int i = 0; i < static_cast<int>(Phases.size()); ++i)
        showPhase(i, false);
    showPhase(0, true);
    setButtons();
    setShown(HowToPlayContent, true);
    if (StopCameraRendering)
        setCameraOn(false);
}

void HowToPlay::PhaseNext() {
    if (Phases.empty())
        return;
    // The index never moves past the last phase; from there a further step can only start the
    // match.
    if (LastPhase()) {
        if (playTutorialAtEnd)
            PlayTutorial();
        return;
    }
    showPhase(currentPhase, false);
    ++currentPhase;
    showPhase(currentPhase, true);
    setButtons();
}

void HowToPlay::PhasePrevious() {
    if (currentPhase <= 0)
        return;
    showPhase(currentPhase, false);
    --currentPhase;
    showPhase(currentPhase, true);
    setButtons();
}

void HowToPlay::PlayTutorial() {
    const auto frame = static_cast<long long>(engine().clock().frameCount());
    // A second call within the same frame is dropped, so two inputs arriving together start one
    // match.
    if (playedFrame_ == frame)
        return;
    playedFrame_ = frame;
    currentPhase = 0;
    if (Gamemode* tutorial = Gamemode::getByGameModeAndDifficulty(GameModesEnum::Tutorial, 0))
        tutorial->Play();
    else
        engine::Log::error("{} HowToPlay: there is no tutorial mode to play", FrameStamp::prefix());
}

void HowToPlay::Close() {
    if (StopCameraRendering)
        setCameraOn(true);
    setShown(HowToPlayContent, false);
}

void HowToPlay::showPhase(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(Phases.size()))
        setShown(Phases[static_cast<std::size_t>(index)], shown);
}

void HowToPlay::setButtons() {
    const bool last = LastPhase();
    engine::Log::message("{} HowToPlay IsFirstTime:{} LastPhase:{}", FrameStamp::prefix(),
                         isFirstTime, last);
    // With three phases, the first shows only next, the second previous and next, and the third
    // previous with play or close.
    setShown(previousButton, currentPhase != 0);
    setShown(nextButton, !last);
    setShown(playButton, last && isFirstTime);
    setShown(closeButton, last && !isFirstTime);
}

void HowToPlay::setCameraOn(bool on) {
    // The main camera is the first enabled one: look for it only while it is still on.
    if (!mainCamera && !on)
        mainCamera = engine::Camera::main(engine());
    // Switching on with no camera remembered does nothing.
    if (mainCamera)
        mainCamera->setEnabled(on);
}

}  // namespace Halvo
