// The content of the mode catalogue: each mode with its leaderboard, unlock and the match
// parameters its settings write (everything else keeps its default).
#include "game/match/Parameters.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/modes/GamemodeServices.h"

namespace Halvo {

namespace {

using E = GameModesEnum;

// Texts are fetched while the catalogue is being built, from whichever services are registered at
// that moment.
std::string term(const char* key) {
    return GamemodeServices::current().term(key);
}

// Values shared by every mode: how the elements are numbered and whether numbers show.
void elements(int colors, int minValue, int maxValue, int matchAt, bool valuesShown) {
    // Classic, for example, passes 5, 2, 3, 8, true: five colours, inner values 2 to 3, a match at
    // 8, numbers visible. The modes that pass 1 for both bounds leave no spread in the value and
    // hide the numbers.
    Parameters& p = Parameters::I();
    p.numberOfColors = colors;
    p.bubbleInnerMinValue = minValue;
    p.bubbleInnerMaxValue = maxValue;
    p.bubblesMatchAtValue = matchAt;
    p.bubbleWithValueZeroProbabilty = 0;
    p.IsBubbleValueDisplayed = valuesShown;
}

void lives(int n) {
    Parameters::Common().livesAtStart = n;
}

// Clears only the flag; a goal score written earlier stays in the parameters. The arcade modes and
// the benchmark call this, while staged modes get the flag switched on by setStageInGamemode.
void noGoal() {
    Parameters::Common().isGoalScore = false;
}

// Uses a fixed goal of 25 instead of the stage curve, and a difficulty raise period of 3 where
// staged modes push it out to 1e8.
void tutorialSettings() {
    auto& c = Parameters::Common();
    c.isGoalScore = true;
    c.goalScore = 25;
    lives(9);
    Parameters::I().initialSpeedAsBpm = 17;
    c.difficultyRaisePeriod = 3;
    elements(4, 1, 1, 4, false);
    Parameters::I().ResetFailingBubblesOnLifeLost = true;
}

void benchmarkSettings() {
    // Has to come first, since it would wipe any value written before it. The other settings
    // functions here do no reset of their own.
    Parameters::ResetToDefault();
    GamemodeServices::current().setBenchmarkMode(true);
    Parameters& p = Parameters::I();
    auto& c = Parameters::Common();
    noGoal();
    lives(1);
    p.initialSpeedAsBpm = 180;
    c.difficultyRaisePeriod = 500000;
    elements(6, 2, 3, 8, true);
    p.bubbleBaseSizeFactor = 0.6f;
    p.BubbleSizeVariationFactor = 0;
    // The run is bounded by time: the timer starts at 30, matches add nothing to it, and running
    // out of lives is switched off as a way to fail, so the single life above does not end it.
    c.isFailTimer = true;
    c.initialTimerValue = 30;
    c.isFailNoLives = false;
    p.baseTimeToAddOnBubbleMatch = 0;
}

}  // namespace

// Neither of these modes is given a leaderboard or an unlock level here. The order of the keep
// calls is the catalogue order.
void GamemodeCatalogue::makeHiddenModes(std::vector<std::unique_ptr<Gamemode>>& made) {
    keep(made, Gamemode::Create(E::Tutorial, 0, "Tutorial", tutorialSettings, 0,
                                "Match 3 different colors at 8. Speed: 20 bpm."))
        .HideToPlayers(true)
        .SetEnabled(false);
    keep(made, Gamemode::Create(E::Benchmark, 0, "Benchmark", benchmarkSettings, 0,
                                "Benchmark: tests the performance of the device, not playable."))
        .HideToPlayers(true)
        .SetEnabled(false)
        .IgnoreRewards(true);
}

// Settings are handed over as callables, while boards, texts and unlocks are set up at once. The
// lambdas capture nothing, so they can outlive this function. They write only what sets their mode
// apart and therefore expect the remaining parameters to be at their defaults.
void GamemodeCatalogue::makeBasicAndClassic(std::vector<std::unique_ptr<Gamemode>>& made) {
    const auto& leagues = LeagueNames();
    // Traced for stage 100, where t is 0.625: goal 40 + 211 * 0.625 = 171, tempo 80, element size
    // 1.0875 and danger time 4.125.
    auto basic = [](int stage) {
        lives(2);
        elements(4, 1, 1, 4, false);
        setStageInGamemode(stage, 40, 251, 30, 110, 0.9f, 1.2f, 6, 3);
    };
    // In each board of this catalogue the highest filler score stays below the league maximum,
    // here 17800 against 18000, and the first filler option, the random key, is unique. Staged
    // boards snap and round to 100, arcade boards to 1.
    keep(made, Gamemode::CreateModeWithStages(E::BasicStage, 0, "Basic", basic, 0,
                                              term("gamemode/BasicStage")))
        .SetHybridLeaderboard(board(E::BasicStage)
                                  .SetFillerOptions(10, 100, 17800, 0.03f, 100, 0.45f)
                                  .CreateLeagues(leagues, 18000, 100, 100))
        .SetEnabled(true);

    auto basicArcade = [] {
        noGoal();
        lives(2);
        Parameters::I().initialSpeedAsBpm = 30;
        elements(5, 1, 1, 5, false);
        Parameters::I().bubbleBaseSizeFactor = 0.9f;
        Parameters::I().BubbleSizeVariationFactor = 0;
    };
    // LockUntilLevel registers an unlock reward, which may throw; the modes already in `made` are
    // then destroyed as the exception passes through InitGamemodes.
    keep(made,
         Gamemode::Create(E::BasicSA, 0, "Basic Arcade", basicArcade, 0, term("gamemode/BasicSA")))
        .SetHybridLeaderboard(board(E::BasicSA)
                                  .SetFillerOptions(3, 0, 798, 0.04f, 1, 0)
                                  .CreateLeagues(leagues, 800, 100, 1))
        .LockUntilLevel(3, 0);

    // Same tempo, size and danger ranges as Basic, but the goal runs from 50 to 300: stage 100
    // asks for 50 + 250 * 0.625 = 206.
    auto classic = [](int stage) {
        lives(2);
        elements(5, 2, 3, 8, true);
        setStageInGamemode(stage, 50, 300, 30, 110, 0.9f, 1.2f, 6, 3);
    };
    keep(made, Gamemode::CreateModeWithStages(E::Classic8Stage, 0, "Classic", classic, 0,
                                              term("gamemode/Classic8Stage")))
        .SetHybridLeaderboard(board(E::Classic8Stage)
                                  .SetFillerOptions(11, 100, 21500, 0.03f, 100, 0.45f)
                                  .CreateLeagues(leagues, 22000, 100, 100))
        .LockUntilLevel(10, 20);

    auto classicArcade = [] {
        noGoal();
        lives(3);
        Parameters::I().initialSpeedAsBpm = 40;
        // Only the lower bound moves: the upper one stays at its default of 4.
        Parameters::I().numberOfColors = 6;
        // `elements` is not used because it would also overwrite the upper bound and the flag that
        // shows the numbers. With the default upper bound the values run from 3 to 4.
        Parameters::I().bubbleInnerMinValue = 3;
        Parameters::I().bubblesMatchAtValue = 8;
        Parameters::I().bubbleWithValueZeroProbabilty = 0;
    };
    // The arcade variant shares the staged mode's description on purpose.
    keep(made, Gamemode::Create(E::Classic8SA, 0, "Classic Arcade", classicArcade, 1,
                                term("gamemode/Classic8Stage")))
        .SetHybridLeaderboard(board(E::Classic8SA)
                                  .SetFillerOptions(2, 0, 2467, 0.04f, 1, 0)
                                  .CreateLeagues(leagues, 2500, 100, 1))
        .LockUntilLevel(10, 0);
}

void GamemodeCatalogue::makeHoldAndStorm(std::vector<std::unique_ptr<Gamemode>>& made) {
    const auto& leagues = LeagueNames();
    auto hold = [](int stage) {
        lives(4);
        elements(4, 1, 1, 4, false);
        // No other settings function here switches this off again, so the next mode depends on the
        // parameters being reset to their defaults.
        Parameters::I().holdMode = true;
        // Elements barely grow in this mode: at stage 100 the size is 0.85 + 0.05 * 0.625 = 0.88,
        // with a goal of 110 and a tempo of 73.
        setStageInGamemode(stage, 45, 150, 30, 100, 0.85f, 0.9f, 6, 3);
    };
    keep(made, Gamemode::CreateModeWithStages(E::HoldStage, 0, "Hold", hold, 0,
                                              term("gamemode/HoldStage")))
        .SetHybridLeaderboard(board(E::HoldStage)
                                  .SetFillerOptions(12, 100, 21700, 0.03f, 100, 0.45f)
                                  .CreateLeagues(leagues, 22000, 100, 100))
        .LockUntilLevel(20, 40);

    // Sets neither tempo nor element size, so both keep their defaults, unlike in the other arcade
    // modes that fix at least the tempo.
    auto holdArcade = [] {
        noGoal();
        lives(4);
        elements(5, 2, 4, 8, true);
        Parameters::I().holdMode = true;
    };
    keep(made,
         Gamemode::Create(E::HoldSA, 1, "Hold Arcade", holdArcade, 1, term("gamemode/HoldSA")))
        .SetHybridLeaderboard(board(E::HoldSA)
                                  .SetFillerOptions(8, 0, 990, 0.04f, 1, 0)
                                  .CreateLeagues(leagues, 1000, 100, 1))
        .LockUntilLevel(20, 0);

    // Trades a low goal for speed: stage 100 asks for 50 + 40 * 0.625 = 75 points at a tempo of 60
    // + 60 * 0.625 = 97.5, stored as 97. The layers and the play zone size are outside the curve
    // and stay the same at every stage.
    auto storm = [](int stage) {
        lives(3);
        elements(5, 1, 1, 5, false);
        Parameters::I().BubbleSizeVariationFactor = 0;
        Parameters::I().initialBubblesLayers = 2;
        Parameters::I().playZoneAreaSize = 0.75f;
        setStageInGamemode(stage, 50, 90, 60, 120, 0.6f, 0.7f, 6, 3);
    };
    keep(made, Gamemode::CreateModeWithStages(E::StormStage, 0, "Storm", storm, 0,
                                              term("gamemode/StormStage")))
        .SetHybridLeaderboard(board(E::StormStage)
                                  .SetFillerOptions(13, 100, 21500, 0.03f, 100, 0.45f)
                                  .CreateLeagues(leagues, 25000, 100, 100))
        .LockUntilLevel(35, 60);

    // With no stage curve the values are fixed: the tempo of 85 lies inside the staged range of 60
    // to 120, while the size of 0.5 is below its smallest, 0.6.
    auto stormArcade = [] {
        noGoal();
        lives(3);
        Parameters::I().initialSpeedAsBpm = 85;
        elements(5, 1, 1, 5, false);
        Parameters::I().bubbleBaseSizeFactor = 0.5f;
        Parameters::I().BubbleSizeVariationFactor = 0;
        Parameters::I().initialBubblesLayers = 2;
        Parameters::I().playZoneAreaSize = 0.75f;
    };
    keep(made,
         Gamemode::Create(E::StormSA, 0, "Storm Arcade", stormArcade, 1, term("gamemode/StormSA")))
        .SetHybridLeaderboard(board(E::StormSA)
                                  .SetFillerOptions(5, 0, 640, 0.04f, 1, 0)
                                  .CreateLeagues(leagues, 700, 100, 1))
        .LockUntilLevel(30, 0);
}

}  // namespace Halvo
