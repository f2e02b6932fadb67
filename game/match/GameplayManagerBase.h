#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/SafeInt.h"
#include "game/common/TextField.h"
#include "game/match/Timer.h"

namespace Halvo {

class MatchRoot;
struct MatchServiceRefs;

/// The parameterless notification of the match: handlers run in subscription order.
using gameplayDelegateType = engine::Event<>;

/// The generic match frame: score, lives, countdown, pause, the end of the match and the hand-off
/// of the results. The element game derives from it.
class GameplayManagerBase : public engine::Component {
public:
    MatchRoot* gameManager = nullptr;
    gameplayDelegateType updateDelegate;
    gameplayDelegateType onScoreChangeDelegate;
    int benchmarkFramecount = 0;
    SafeInt score = 0;
    SafeInt lifeCount = 0;
    SafeInt livesAtStart = 0;
    bool isSessionSuccess = false;

    // Displays; any of them may be absent.
    engine::Handle<TextField> scoreBox;
    engine::Handle<TextField> scoreBoxDetails;
    engine::Handle<TextField> scoreLocalBest;
    engine::Handle<engine::GameObject> newRecordBox;
    engine::Handle<TextField> HPtext;
    engine::Handle<engine::GameObject> timerObject;
    engine::Handle<Timer> gameTimer;
    engine::Handle<Timer> SlowMotionTimer;

    int Score() const { return score; }
    /// Stores a score without any notification.
    void Score(int value) { score = value; }
    /// The only way the match changes its score: 0 does nothing; the score never goes below 0.
    void scoreAdd(int pts);
    int LifeCount() const { return lifeCount; }
    /// A negative value is ignored; otherwise stored and OnLifeChange(value < previous) runs.
    void LifeCount(int value);

    /// Toggles between Playing (time scale 1, music pitch 1) and Pause (time scale 0); in any
    /// other state, such as the ending, it does nothing.
    void pauseGame();
    /// Asks for confirmation, then leaves to the main menu.
    void Quit();
    /// Leaves to the main menu at once; the ending does not run.
    void GoToMainMenu();
    void EndingGame() { EndingGame(false); }
    virtual void EndingGame(bool success);
    /// Hands the results on and loads the game-over scene (called 2 s after the ending).
    void GameOver();
    /// Time scale × factor (slow or fast motion); the music pitch follows. Nothing while the
    /// clock is stopped (time scale 0).
    void StartAlterMotion(float factor);
    /// Back to time scale 1 unless it is 1 already or stopped (0).
    void StopAlterMotion(float factor);

    virtual void OnLifeChange(bool lifeLost = true);
    virtual void OnScoreChange();
    virtual void OnAwake() {}
    virtual void OnStart();
    virtual void OnUpdate() {}
    virtual void OnPause() {}
    virtual void SetXpOnGameOver();
    virtual void SetGameOverValues();
    virtual void OnGameOver() {}

    void awake() override { OnAwake(); }
    void start() override { OnStart(); }
    void update() override;

protected:
    MatchServiceRefs services() const;
    /// Text of the score box for the current score ("75" or "100%").
    void refreshScoreDisplays();
    /// The benchmark's fps report, shown before going back to the menu.
    void reportBenchmark();
    bool endingRequested() const;
};

}  // namespace Halvo
