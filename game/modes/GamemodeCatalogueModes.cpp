// The content of the mode catalogue: each mode with its leaderboard, unlock and the match
// parameters its settings write (everything else keeps its default).
#include "game/match/Parameters.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/modes/GamemodeServices.h"

namespace Halvo {

namespace {

using E = GameModesEnum;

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

// The settings of each mode, by stage for the staged ones.
void basicStage(int stage) {
    lives(2);
    elements(4, 1, 1, 4, false);
    GamemodeCatalogue::setStageInGamemode(stage, 40, 251, 30, 110, 0.9f, 1.2f, 6, 3);
}

void basicArcade(int) {
    noGoal();
    lives(2);
    Parameters::I().initialSpeedAsBpm = 30;
    elements(5, 1, 1, 5, false);
    Parameters::I().bubbleBaseSizeFactor = 0.9f;
    Parameters::I().BubbleSizeVariationFactor = 0;
}

void classicStage(int stage) {
    lives(2);
    elements(5, 2, 3, 8, true);
    GamemodeCatalogue::setStageInGamemode(stage, 50, 300, 30, 110, 0.9f, 1.2f, 6, 3);
}

void classicArcade(int) {
    noGoal();
    lives(3);
    Parameters::I().initialSpeedAsBpm = 40;
    // Only the lower bound moves: the upper one stays at its default of 4.
    Parameters::I().numberOfColors = 6;
    Parameters::I().bubbleInnerMinValue = 3;
    Parameters::I().bubblesMatchAtValue = 8;
    Parameters::I().bubbleWithValueZeroProbabilty = 0;
}

void holdStage(int stage) {
    lives(4);
    elements(4, 1, 1, 4, false);
    Parameters::I().holdMode = true;
    GamemodeCatalogue::setStageInGamemode(stage, 45, 150, 30, 100, 0.85f, 0.9f, 6, 3);
}

void holdArcade(int) {
    noGoal();
    lives(4);
    elements(5, 2, 4, 8, true);
    Parameters::I().holdMode = true;
}

void stormStage(int stage) {
    lives(3);
    elements(5, 1, 1, 5, false);
    Parameters::I().BubbleSizeVariationFactor = 0;
    Parameters::I().initialBubblesLayers = 2;
    Parameters::I().playZoneAreaSize = 0.75f;
    GamemodeCatalogue::setStageInGamemode(stage, 50, 90, 60, 120, 0.6f, 0.7f, 6, 3);
}

void stormArcade(int) {
    noGoal();
    lives(3);
    Parameters::I().initialSpeedAsBpm = 85;
    elements(5, 1, 1, 5, false);
    Parameters::I().bubbleBaseSizeFactor = 0.5f;
    Parameters::I().BubbleSizeVariationFactor = 0;
    Parameters::I().initialBubblesLayers = 2;
    Parameters::I().playZoneAreaSize = 0.75f;
}

struct Fillers {
    int randomKey, lower, higher;
    float variation;
    int snap;
    float snapProbability;
};
struct Leagues {
    int maxScore, maxLines, roundTo;
};
// How a mode becomes playable: hidden and off, enabled from the start, or unlocked by the
// reward revealed at `level` for `cost`.
enum class Access { Hidden, Open, Locked };

// One mode of the catalogue. Its name and description are term keys: the mode takes their
// texts in the current language, again after every change of language.
struct ModeRow {
    E mode;
    int difficulty;
    const char* nameTerm;
    bool staged;
    void (*settings)(int stage);
    int cost;
    const char* detailsTerm;
    Access access;
    Fillers fillers;
    Leagues leagues;
    int level = 0;
    int unlockCost = 0;
};

// Catalogue order. The arcade Classic shares the staged mode's description on purpose.
const std::vector<ModeRow>& modeRows() {
    using A = Access;
    static const std::vector<ModeRow> rows = {
        {E::Tutorial,
         0,
         "gamemode_name/Tutorial",
         false,
         [](int) { tutorialSettings(); },
         0,
         "gamemode/Tutorial",
         A::Hidden,
         {},
         {}},
        {E::Benchmark,
         0,
         "gamemode_name/Benchmark",
         false,
         [](int) { benchmarkSettings(); },
         0,
         "gamemode/Benchmark",
         A::Hidden,
         {},
         {}},
        {E::BasicStage,
         0,
         "gamemode_name/BasicStage",
         true,
         basicStage,
         0,
         "gamemode/BasicStage",
         A::Open,
         {10, 100, 17800, 0.03f, 100, 0.45f},
         {18000, 100, 100}},
        {E::BasicSA,
         0,
         "gamemode_name/BasicSA",
         false,
         basicArcade,
         0,
         "gamemode/BasicSA",
         A::Locked,
         {3, 0, 798, 0.04f, 1, 0},
         {800, 100, 1},
         3,
         0},
        {E::Classic8Stage,
         0,
         "gamemode_name/Classic8Stage",
         true,
         classicStage,
         0,
         "gamemode/Classic8Stage",
         A::Locked,
         {11, 100, 21500, 0.03f, 100, 0.45f},
         {22000, 100, 100},
         10,
         20},
        {E::Classic8SA,
         0,
         "gamemode_name/Classic8SA",
         false,
         classicArcade,
         1,
         "gamemode/Classic8Stage",
         A::Locked,
         {2, 0, 2467, 0.04f, 1, 0},
         {2500, 100, 1},
         10,
         0},
        {E::HoldStage,
         0,
         "gamemode_name/HoldStage",
         true,
         holdStage,
         0,
         "gamemode/HoldStage",
         A::Locked,
         {12, 100, 21700, 0.03f, 100, 0.45f},
         {22000, 100, 100},
         20,
         40},
        {E::HoldSA,
         1,
         "gamemode_name/HoldSA",
         false,
         holdArcade,
         1,
         "gamemode/HoldSA",
         A::Locked,
         {8, 0, 990, 0.04f, 1, 0},
         {1000, 100, 1},
         20,
         0},
        {E::StormStage,
         0,
         "gamemode_name/StormStage",
         true,
         stormStage,
         0,
         "gamemode/StormStage",
         A::Locked,
         {13, 100, 21500, 0.03f, 100, 0.45f},
         {25000, 100, 100},
         35,
         60},
        {E::StormSA,
         0,
         "gamemode_name/StormSA",
         false,
         stormArcade,
         1,
         "gamemode/StormSA",
         A::Locked,
         {5, 0, 640, 0.04f, 1, 0},
         {700, 100, 1},
         30,
         0},
    };
    return rows;
}

}  // namespace

const std::vector<const char*>& GamemodeCatalogue::ModeTermKeys() {
    static const std::vector<const char*> keys = [] {
        std::vector<const char*> all;
        for (const ModeRow& row : modeRows()) {
            all.push_back(row.nameTerm);
            all.push_back(row.detailsTerm);
        }
        return all;
    }();
    return keys;
}

void GamemodeCatalogue::makeModes(std::vector<std::unique_ptr<Gamemode>>& made) {
    GamemodeServices& services = GamemodeServices::current();
    for (const ModeRow& row : modeRows()) {
        const std::string name = services.term(row.nameTerm);
        const std::string details = services.term(row.detailsTerm);
        Gamemode& mode =
            row.staged ? keep(made, Gamemode::CreateModeWithStages(row.mode, row.difficulty, name,
                                                                   row.settings, row.cost, details))
                       : keep(made, Gamemode::Create(
                                        row.mode, row.difficulty, name,
                                        [f = row.settings] { f(0); }, row.cost, details));
        mode.nameTerm = row.nameTerm;
        mode.detailsTerm = row.detailsTerm;
        if (row.access == Access::Hidden) {
            mode.HideToPlayers(true).SetEnabled(false);
            if (row.mode == E::Benchmark)
                mode.IgnoreRewards(true);
            continue;
        }
        const Fillers& f = row.fillers;
        mode.SetHybridLeaderboard(board(row.mode)
                                      .SetFillerOptions(f.randomKey, f.lower, f.higher, f.variation,
                                                        f.snap, f.snapProbability)
                                      .CreateLeagues(LeagueNames(), row.leagues.maxScore,
                                                     row.leagues.maxLines, row.leagues.roundTo));
        if (row.access == Access::Open)
            mode.SetEnabled(true);
        else
            mode.LockUntilLevel(row.level, row.unlockCost);
    }
}

}  // namespace Halvo
