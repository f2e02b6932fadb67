/*
 * Builds the starting board of a mode twice and compares what was drawn, to see when the second
 * match repeats the first. Between the two it changes the colour state that outlives a match, so a
 * replay must come from the seed and not from what was left behind.
 */
#include "tests/match/MatchFixture.h"

#include "game/modes/Gamemode.h"

namespace match_test {

namespace {

// What the starting board drew: colour, own value and size of each element, in id order.
struct Drawn {
    int color = 0;
    int value = 0;
    float scale = 0;
    // Sizes compare exactly: a replay draws the same numbers, so no tolerance is needed.
    bool operator==(const Drawn&) const = default;
};

struct ReplayCase {
    Halvo::GameModesEnum mode;
    bool keepSeed;
    bool replays;
};

class StageReplay : public MatchTest, public ::testing::WithParamInterface<ReplayCase> {
protected:
    std::vector<Drawn> startingBoard() {
        startMatch();
        std::vector<Drawn> out;
        for (const auto& [id, b] : bubble::livingBubbles)
            out.push_back({b->colorClass, b->innerValueOriginal, b->transform().localScale().x});
        return out;
    }
};

}  // namespace

TEST_P(StageReplay, AKeptSeedReplaysTheStageWhateverThePreviousMatchDrew) {
    const ReplayCase c = GetParam();
    Halvo::Gamemode* mode = Halvo::Gamemode::getByGameModeAndDifficulty(c.mode);
    ASSERT_NE(mode, nullptr);
    mode->Reset();
    Halvo::Gamemode::currentMode = mode;
    auto& p = Parameters::I();
    p.keepRandomSeedOnGivenStage = c.keepSeed;
    p.initialBubblesLayers = 1;
    p.bubbleBaseSizeFactor = 1;
    p.BubbleSizeVariationFactor = 0.2f;

    const std::vector<Drawn> first = startingBoard();
    // One layer at size factor 1 holds 8 elements, and the variation of 0.2 keeps their sizes
    // between 0.8 and 1.2.
    ASSERT_EQ(first.size(), 8u);
    for (const Drawn& d : first) {
        EXPECT_GE(d.scale, 0.8f - 1e-5f);
        EXPECT_LE(d.scale, 1.2f + 1e-5f);
    }
    // The match before ended on two elements of the colour this one opens with.
    bubble::draws.lastColor = first[0].color;
    bubble::draws.repetitionCurrent = 2;
    const std::vector<Drawn> second = startingBoard();
    // The third case must differ although the flag is set and the last must repeat without it, so
    // the mode matters as well as the flag.
    EXPECT_EQ(first == second, c.replays);
    mode->Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageReplay,
    ::testing::Values(ReplayCase{Halvo::GameModesEnum::BasicStage, true, true},
                      ReplayCase{Halvo::GameModesEnum::BasicStage, false, false},
                      ReplayCase{Halvo::GameModesEnum::Classic8SA, true, false},
                      ReplayCase{Halvo::GameModesEnum::Benchmark, false, true}));

}  // namespace match_test
