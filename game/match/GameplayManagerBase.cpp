#include "game/match/GameplayManagerBase.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "game/diagnostics/BenchmarkResult.h"
#include "game/match/CurrentModeView.h"
#include "game/match/MatchHandOff.h"
#include "game/match/Parameters.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"
#include "game/shell/MatchRoot.h"

namespace Halvo {

namespace {

// floor(value ÷ whole × 100) in whole numbers: a ratio in floating point can land just below a
// whole percent (29 of 50 would show 57).
long long wholePercent(int value, int whole) {
    // Multiplying in long long keeps large scores from overflowing int; whole must not be 0, which
    // the caller checks.
    const long long scaled = 100LL * value;
    long long q = scaled / whole;
    // Integer division cuts towards zero, so a negative inexact result is moved down by one: -1 of
    // 3 gives -33, then -34.
    if (scaled % whole != 0 && (scaled < 0) != (whole < 0))
        --q;
    return q;
}

}  // namespace

MatchServiceRefs GameplayManagerBase::services() const {
    return matchServiceRefs();  // a match without a root still has somewhere to report
}

bool GameplayManagerBase::endingRequested() const {
    return gameManager && gameManager->State &&
           gameManager->State->IsCurrentState({GameStates::EndingGame, GameStates::GameOver});
}

void GameplayManagerBase::scoreAdd(int pts) {
    if (pts == 0)
        return;
    int next = score + pts;
    // A penalty larger than the score leaves 0, never a negative score. Listeners are notified
    // even when the score was 0 already.
    score = next < 0 ? 0 : next;
    onScoreChangeDelegate.invoke();
}

void GameplayManagerBase::LifeCount(int value) {
    // A negative count is refused whole, not raised to 0, so neither the lives nor the display
    // change.
    if (value < 0)
        return;
    const int previous = lifeCount;
    lifeCount = value;
    // An equal or higher count is not a loss: it refreshes the text without the sound, the
    // statistic or the vibration.
    OnLifeChange(value < previous);
}

void GameplayManagerBase::OnLifeChange(bool lifeLost) {
    if (lifeLost) {
        services().audio->playEffect("Hurt");
        if (gameManager && gameManager->Stat_LivesLost)
            gameManager->Stat_LivesLost->Add(1);
        MatchHandOff& handOff = MatchHandOff::of(engine());
        if (handOff.isVibrateAllowed())
            services().audio->vibrate();
    }
    if (HPtext)
        HPtext->setText(fmt::format("{}", lifeCount.value()));
}

namespace {

// A percentage as the player's language writes it ("75%", "75 %").
std::string percentText(long long percent) {
    if (const auto* localization = Service<engine::Localization>())
        return localization->rules().percent(static_cast<double>(percent));
    return std::to_string(percent) + "%";
}

}  // namespace

void GameplayManagerBase::refreshScoreDisplays() {
    const auto& common = Parameters::Common();
    const int s = score, goal = common.goalScore;
    if (common.isGoalScore) {
        if (!CurrentModeView::read().isTutorial && scoreBoxDetails)
            scoreBoxDetails->setText(fmt::format("{} / {}", s, goal));
        const long long percent = goal != 0 ? std::min(100LL, wholePercent(s, goal)) : 0;
        if (scoreBox)
            scoreBox->setText(percentText(percent));
    } else if (scoreBox) {
        scoreBox->setText(fmt::format("{}", s));
    }
}

void GameplayManagerBase::OnScoreChange() {
    const auto& common = Parameters::Common();
    if (gameManager && gameManager->Stat_Score)
        gameManager->Stat_Score->UpdateWith(score.value());
    refreshScoreDisplays();
    const CurrentModeView mode = CurrentModeView::read();
    // Records count only in matches without a goal score. The local best gives way to the record
    // box as soon as the score exceeds it; equalling it is not enough.
    if (mode.bestScore < score && !common.isGoalScore) {
        if (scoreLocalBest)
            scoreLocalBest->gameObject().setActive(false);
        if (newRecordBox)
            newRecordBox->setActive(true);
    }
    // Checked after the displays are refreshed, so the box already shows the final value that
    // SetGameOverValues later copies.
    if (common.isGoalScore && score >= common.goalScore)
        EndingGame(true);
}

void GameplayManagerBase::OnStart() {
    const auto& common = Parameters::Common();
    const CurrentModeView mode = CurrentModeView::read();
    refreshScoreDisplays();  // the score box shows the starting score before any point
    if (mode.isTutorial) {
        if (scoreBoxDetails) {
            scoreBoxDetails->setText("Practice Game");
            scoreBoxDetails->gameObject().setActive(true);
        }
    } else if (mode.isBenchmark) {
        // Holds the starting frame number for now; reportBenchmark turns it into a count by
        // subtraction.
        benchmarkFramecount = static_cast<int>(engine().clock().renderedFrameCount());
        FrameTimes::Reset();  // the distribution covers the match's frames, as the count does
    } else if (common.isGoalScore) {
        if (scoreLocalBest)
            scoreLocalBest->gameObject().setActive(false);
        if (scoreBoxDetails) {
            scoreBoxDetails->setText(
                fmt::format("{} / {}", score.value(), common.goalScore.value()));
            scoreBoxDetails->gameObject().setActive(true);
        }
    } else if (mode.bestScore > 0 && scoreLocalBest) {
        scoreLocalBest->setText(fmt::format("Best: {}", mode.bestScore));
        scoreLocalBest->gameObject().setActive(true);
    }
    if (timerObject) {
        timerObject->setActive(common.isFailTimer);
        if (common.isFailTimer && gameTimer) {
            gameTimer->timerDuration = static_cast<float>(common.initialTimerValue.value());
            // The duration is set and the callback attached only when running out of time counts
            // as a failure.
            gameTimer->onExpireAddCallback([this] { EndingGame(); });
        }
    }
    if (common.isFailNoLives) {
        // Going through the setter also writes the life text, which a plain assignment would leave
        // as the scene had it.
        LifeCount(common.livesAtStart);
    } else if (HPtext) {
        HPtext->gameObject().setActive(false);
    }
}

void GameplayManagerBase::update() {
    // Outside Playing neither the frame handlers nor the back key are served. The key can
    // therefore pause from here but not resume; that takes another call to pauseGame.
    if (!gameManager || !gameManager->State ||
        !gameManager->State->IsCurrentState(GameStates::Playing))
        return;
    updateDelegate.invoke();
    if (engine().input().backKeyDown())
        pauseGame();
}

void GameplayManagerBase::pauseGame() {
    // Once the match is ending, a pause would freeze the game over, and the resume after it
    // would start the match again and end it a second time.
    if (!gameManager || !gameManager->State ||
        !gameManager->State->IsCurrentState({GameStates::Playing, GameStates::Pause}))
        return;
    if (gameManager->State->IsCurrentState(GameStates::Pause)) {
        gameManager->State->SetState(GameStates::Playing);
        engine().clock().setTimeScale(1);
        // The music follows the time: a slow or fast phase that the pause cut short would
        // otherwise leave it off pitch for the rest of the match.
        services().audio->setMusicPitch(1);
    } else {
        gameManager->State->SetState(GameStates::Pause);
        engine().clock().setTimeScale(0);
    }
    // Runs after the time scale is set, because the override in GameplayManager reads that scale
    // to tell a pause from a resume.
    OnPause();
}

void GameplayManagerBase::Quit() {
    // The question outlives the match scene: the answer finds the root again.
    engine::Engine* e = &engine();
    services().dialogs->Confirm(
        "Common/quit confirm",
        [e] {
            if (MatchRoot* root = e->service<MatchRoot>())
                root->ReturnToMainMenu();
        },
        [] {});
}

void GameplayManagerBase::GoToMainMenu() {
    if (gameManager)
        gameManager->ReturnToMainMenu();
    else
        engine::Log::error("GoToMainMenu: there is no root object");
}

void GameplayManagerBase::StartAlterMotion(float factor) {
    auto& clock = engine().clock();
    if (clock.timeScale() == 0)
        return;  // paused, or behind a dialog: the power control must not change that
    // The factor multiplies the current scale, so calls add up: 0.5 twice gives 0.25. The music
    // pitch follows by the same factor.
    clock.setTimeScale(clock.timeScale() * factor);
    auto& audio = *services().audio;
    audio.setMusicPitch(audio.musicPitch() * factor);
}

void GameplayManagerBase::StopAlterMotion(float factor) {
    auto& clock = engine().clock();
    // A stopped clock belongs to the pause or a dialog: releasing a hold must not restart it.
    if (clock.timeScale() == 1 || clock.timeScale() == 0)
        return;
    clock.setTimeScale(1);
    auto& audio = *services().audio;
    // Time returns straight to 1, but the pitch is divided back, so the caller must pass the
    // factor it started with: 1 × 0.5 ÷ 0.5 is 1. A factor of 0 cannot be undone this way and
    // leaves the pitch alone.
    if (factor != 0)
        audio.setMusicPitch(audio.musicPitch() / factor);
}

void GameplayManagerBase::EndingGame(bool success) {
    // Kept until SetGameOverValues hands it to the game-over scene.
    isSessionSuccess = success;
    if (gameManager && gameManager->State)
        gameManager->State->SetState(GameStates::EndingGame);
    // A benchmark reports and returns to the menu from here, without passing through GameOver.
    if (CurrentModeView::read().isBenchmark)
        reportBenchmark();
}

void GameplayManagerBase::reportBenchmark() {
    const auto& clock = engine().clock();
    benchmarkFramecount = static_cast<int>(clock.renderedFrameCount()) - benchmarkFramecount;
    const float seconds = static_cast<float>(clock.timeSinceSceneLoad());
    if (gameManager) {
        gameManager->benchmarkFramesCount = benchmarkFramecount;
        gameManager->benchmarkDuration = seconds;
    }
    BenchmarkResult result = BenchmarkResult::Make(benchmarkFramecount, seconds);
    services().analytics->Send("Benchmark", {{"fps", static_cast<float>(result.fps)}});
    services().dialogs->Information(result.text, "", "");
    BenchmarkResult::Last() = std::move(result);
    GoToMainMenu();
}

void GameplayManagerBase::GameOver() {
    if (!gameManager || !gameManager->State ||
        gameManager->State->IsCurrentState(GameStates::GameOver))
        return;
    OnGameOver();
    engine().clock().setTimeScale(1);
    services().audio->setMusicPitch(1);
    const CurrentModeView mode = CurrentModeView::read();
    MatchHandOff& handOff = MatchHandOff::of(engine());
    if (mode.isTutorial) {
        // The tutorial ends in the menu: no save and no game-over scene.
        services().experience->AddXp(1.15f);
        handOff.setHasUserFinishedTutorial(true);
        GoToMainMenu();
        return;
    }
    if (!mode.hasStages) {
        handOff.addPlayCount();
        handOff.SetHiscore(score);
    }
    SetXpOnGameOver();
    SetGameOverValues();
    services().save->Save("data");
    engine().loadScene(gameManager->gameoverSceneName);
}

void GameplayManagerBase::SetXpOnGameOver() {
    services().experience->AddFromTimePlayed(
        static_cast<float>(engine().clock().timeSinceSceneLoad()), 0);
}

void GameplayManagerBase::SetGameOverValues() {
    if (gameManager)
        gameManager->HandGameOver(isSessionSuccess, score,
                                  scoreBox ? scoreBox->text() : std::string());
}

}  // namespace Halvo
