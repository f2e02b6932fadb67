#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

class TrackableFloat;

/// Drives the game-over screen: the result of the match that just ended (a staged mode's
/// stage beaten or failed, an arcade mode's score counting up and its best), the experience
/// gained and the list of the match's statistics. The match writes the three result fields
/// before it loads the scene.
class GameOverManager : public engine::Component {
public:
    static inline bool isSessionSuccess = false;
    static inline int score = 0;
    static inline std::string completionInfo = "??%";

    engine::Handle<engine::GameObject> ScoreAttackResult, ProgressModeResult;
    engine::Handle<engine::UiText> ProgressModeText, scoreText, scoreBestText;
    // The experience texts may be absent.
    engine::Handle<engine::UiText> xpTimeText, xpBonusText, xpDouble;
    engine::Handle<engine::GameObject> leaderboardButton;
    engine::Template statlineTemplate;
    engine::Handle<engine::GameObject> statsTargetContainer;
    /// Shown instead of the statistics when none were counted: below the level at which they
    /// start, or in the benchmark.
    engine::Handle<engine::UiText> statsFrozenText;
    std::vector<engine::Handle<engine::UiImage>> ToColorConditional;
    std::vector<engine::Handle<engine::GameObject>> ToActivateOnWin;
    engine::Color OnWinColor{0, 1, 0, 1};
    engine::Color OnLoseColor{1, 0, 0, 1};
    engine::Color NeutralColor{80 / 255.0f, 80 / 255.0f, 200 / 255.0f, 1};
    bool applyConditionalColorToCameraBg = true;
    int xpBase = 0, xpBonus = 0;

    /// Opens the leaderboard screen of the current mode when it has one.
    void ShowLeaderboard();

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void showStatsFrozen(bool frozen);
    engine::Color showResult();
    void showStageResult(bool won, int lastBeaten, bool withProgress);
    void showArcadeResult(int best);
    void applyColor(engine::Color color);
    void showExperience();
    void countUp();
    void addStatLines();

    float countUpElapsed_ = -1;  // game seconds into the score's count-up; < 0 when none
    std::vector<TrackableFloat*> pendingStats_;
    std::size_t nextStat_ = 0;
    int linesAdded_ = 0;
    float nextLineIn_ = 0;
};

}  // namespace Halvo
