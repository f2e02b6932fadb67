/*
 * Dumps the parameter record that a mode would start with and checks it as JSON. A table holds the
 * expected speed, goal, lives and match value for modes and stages; the other tests pin the
 * record's size and value types, and which stage is taken when none is given.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"

using runner_test::run;
using runner_test::RunResult;

namespace {

struct DumpCase {
    // The mode name comes first, optionally followed by --stage and its number; dump and the trace
    // label rely on this order.
    std::vector<std::string> args;
    int bpm;
    bool goal;
    // Compared even where goal is false; those rows expect 50.
    int goalScore;
    int lives;
    int matchAt;
    bool hold;
};

nlohmann::json dump(const std::vector<std::string>& args) {
    // Ends with --mode, so the caller's first argument becomes its value.
    std::vector<std::string> full = {"--dump-params", "--mode"};
    full.insert(full.end(), args.begin(), args.end());
    const RunResult r = run(full);
    EXPECT_EQ(r.code, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

}  // namespace

TEST(RunnerDumpParams, EachModePreparesItsOwnRecord) {
    const DumpCase cases[] = {
        {{"BasicStage"}, 30, true, 42, 2, 4, false},
        {{"BasicStage", "--stage", "50"}, 62, true, 125, 2, 4, false},
        {{"Classic8Stage", "--stage", "100"}, 80, true, 206, 2, 8, false},
        {{"HoldStage", "--stage", "10"}, 36, true, 55, 4, 4, true},
        {{"StormStage"}, 60, true, 50, 3, 5, false},
        {{"BasicSA"}, 30, false, 50, 2, 5, false},
        {{"Classic8SA"}, 40, false, 50, 3, 8, false},
        {{"HoldSA"}, 25, false, 50, 4, 8, true},
        {{"StormSA"}, 85, false, 50, 3, 5, false},
        {{"Tutorial"}, 17, true, 25, 9, 4, false},
        {{"Benchmark"}, 180, false, 50, 1, 8, false},
    };
    for (const DumpCase& c : cases) {
        // With a stage given, index 2 is its number, as in BasicStage, --stage, 50.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " stage " + c.args[2] : ""));
        const nlohmann::json p = dump(c.args);
        EXPECT_EQ(p["initialSpeedAsBpm"], c.bpm);
        EXPECT_EQ(p["common"]["isGoalScore"], c.goal);
        EXPECT_EQ(p["common"]["goalScore"], c.goalScore);
        EXPECT_EQ(p["common"]["livesAtStart"], c.lives);
        EXPECT_EQ(p["bubblesMatchAtValue"], c.matchAt);
        EXPECT_EQ(p["holdMode"], c.hold);
    }
}

TEST(RunnerDumpParams, RecordHoldsEveryFieldWithEnumerationsByName) {
    const nlohmann::json p = dump({"Benchmark"});
    // Adding or dropping a field in the record means changing this count.
    EXPECT_EQ(p.size(), 43u);  // the common block and 42 fields
    EXPECT_EQ(p["common"].size(), 9u);
    EXPECT_TRUE(p["common"]["isFailTimer"].get<bool>());
    EXPECT_EQ(p["common"]["initialTimerValue"], 30);
    EXPECT_TRUE(p["dockShape"].is_string());
    EXPECT_TRUE(p["power"].is_string());
    // Compared as a float with tolerance, since 0.6 has no exact binary form.
    EXPECT_FLOAT_EQ(p["bubbleBaseSizeFactor"].get<float>(), 0.6f);
}

TEST(RunnerDumpParams, StagedModeWithoutStageDumpsItsNextStage) {
    // A fresh player's next stage is 1, the same as asking for it.
    EXPECT_EQ(dump({"StormStage"}), dump({"StormStage", "--stage", "1"}));
    // Shows that the stage does change the record, so the equality above means something.
    EXPECT_NE(dump({"StormStage"}), dump({"StormStage", "--stage", "2"}));
}
