#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "game/feedback/AudioManager.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/ActivateBasedOnXpLevel.h"
#include "game/progression/Objective.h"
#include "game/progression/Reward.h"
#include "game/progression/XpManager.h"
#include "game/shell/GameManager.h"

namespace Halvo {
namespace {

// The clip is passed as a member pointer and read when the state is entered, so a clip assigned
// after the wiring is still found.
void playMusic(engine::AudioClipPtr AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetAsMusic(audio->*clip);
}

void pauseMusic(bool paused) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || !audio->musicSource)
        return;
    if (paused)
        audio->musicSource->pause();
    else
        audio->musicSource->unpause();
}

}  // namespace

// The first frame: the cross-cutting reactions, in the order they must run, then the menu.
void GameManager::start() {
    if (!isPrimary_)
        return;
    wireMusic();
    if (!GameSettings::HasUserRatedTheGame)
        State->getRunningState(GameStates::GameOver).OnExit.add([this] { ShouldOpenRateDialog(); });
    State->getRunningState(GameStates::Pause).OnEnter.add([] { pauseMusic(true); });
    State->getRunningState(GameStates::Pause).OnExit.add([] { pauseMusic(false); });
    wireMainMenu();
    wireMatchStart();
    wireLevelAndRewards();
    wireDayChanged();
    State->SetState(GameStates::MainMenu);
    initializeAds();
    if (!GameSettings::IsGlobalSoundActive) {
        if (auto* audio = engine::AudioSystem::find(engine()))
            audio->setGlobalVolume(0);
    }
    if (!GameSettings::HasUserFinishedTutorial && HowToPlayPanel)
        HowToPlayPanel->setActive(true);
}

void GameManager::wireMusic() {
    State->getRunningState(GameStates::MainMenu).OnEnter.add([] {
        playMusic(&AudioManager::MusicMainMenu);
    });
    State->getRunningState(GameStates::Playing).OnEnter.add([] {
        playMusic(&AudioManager::MusicPlaying);
    });
    State->getRunningState(GameStates::GameOver).OnEnter.add([] {
        playMusic(&AudioManager::MusicGameOver);
    });
}

void GameManager::wireMainMenu() {
    RunningState& menu = State->getRunningState(GameStates::MainMenu);
    menu.OnEnter.add([this] {
        if (onMainMenuDayCheck)
            onMainMenuDayCheck();
        CheckIfTrackableFloatShouldBeActive();
    });
    menu.OnEnter.add([this] {
        TrackableFloat::ResetAllCurrentGame();
        Objective::ResetAllTriggersOnCurrentGame();
        Reward::CheckForNewRewards();
        // A free unlock is the player's as soon as the level reveals it, not only once the
        // rewards page was opened: the mode list must not say "Unlocks at" a level passed.
        Reward::TakeFreeRewards();
        SocialServiceActivate();
    });
}

// Every match counts on its own: a Retry from the game over starts from zero as a match
// started from the menu does, so one match's score and chains are not counted again toward
// the experience and the single-game achievements. A resume from the pause goes on counting.
void GameManager::wireMatchStart() {
    State->getRunningState(GameStates::Playing).OnEnter.add([this] {
        if (State->previousState == GameStates::Pause)
            return;
        // However the benchmark was started (the menu, --benchmark, --mode Benchmark), it
        // measures the machine and never counts as the player's play.
        const Gamemode* mode = Gamemode::currentMode;
        if (mode && mode->gameMode == GameModesEnum::Benchmark && !benchmarkMode)
            BenchmarkMode(true);
        TrackableFloat::ResetAllCurrentGame();
        Objective::ResetAllTriggersOnCurrentGame();
    });
}

void GameManager::wireLevelAndRewards() {
    xp_->OnLevelChanged.add([this](int level) {
        XpLevelUpdAdd(level);
        CheckIfTrackableFloatShouldBeActive(level);
        ActivateBasedOnXpLevel::UpdateObjectsAll(level);
        onLevelBoundRefresh.invoke();
    });
    // This event belongs to Reward and not to the root, so the id is kept as the means to remove
    // the handler.
    rewardBoughtHandler_ = Reward::OnRewardBought.add([this] { RewardBoughtAdd(); });
}

}  // namespace Halvo
