/*
 * Checks that a run can be repeated and that its report has a fixed form. Two runs with equal
 * arguments must agree byte for byte in both the printed report and the trace file; a separate
 * test pins the report's keys, their order and some values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"

using runner_test::readFile;
using runner_test::run;
using runner_test::RunResult;

namespace {

struct Traced {
    RunResult result;
    std::string trace;
};

// Takes the arguments by value, so the caller's list stays the same for the second run.
Traced runTraced(const TempFolder& dir, const std::string& name, std::vector<std::string> args) {
    const std::string path = (dir / name).string();
    args.insert(args.end(), {"--report", "--trace", path});
    // The run has to finish before its trace file is read.
    Traced t{run(args), ""};
    t.trace = readFile(path);
    return t;
}

}  // namespace

TEST(RunnerDeterminism, SameSeedGivesTheSameTraceAndReport) {
    TempFolder dir;
    for (const char* mode : {"BasicStage", "StormSA", "HoldStage"}) {
        SCOPED_TRACE(mode);
        const std::vector<std::string> args = {"--mode",     mode,        "--seed", "7",
                                               "--autoplay", "--seconds", "20"};
        // Separate file names keep the second run from writing over the first trace.
        const Traced a = runTraced(dir, "a.jsonl", args);
        const Traced b = runTraced(dir, "b.jsonl", args);
        ASSERT_EQ(a.result.code, 0) << a.result.err;
        EXPECT_EQ(a.result.out, b.result.out);
        EXPECT_EQ(a.trace, b.trace);
    }
}

TEST(RunnerDeterminism, ReportNamesModeStageAndLength) {
    const RunResult r =
        run({"--mode", "Classic8Stage", "--stage", "12", "--frames", "90", "--report"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The ordered type keeps the keys as printed; the plain one would sort them and hide a change
    // of order.
    const auto report = nlohmann::ordered_json::parse(r.out);
    const std::vector<std::string> keys = {
        "mode",   "stage",       "outcome", "score",         "lives",
        "frames", "gameSeconds", "spawned", "groupsRemoved", "livesLost",
        "maxBpm", "level",       "xp",      "currency",      "saveVersion"};
    std::vector<std::string> got;
    for (const auto& [k, v] : report.items())
        got.push_back(k);
    EXPECT_EQ(got, keys);
    EXPECT_EQ(report["mode"], "Classic8Stage");
    EXPECT_EQ(report["stage"], 12);
    EXPECT_EQ(report["frames"], 90);
    EXPECT_EQ(report["outcome"], "running");  // a second and a half cannot finish a stage
    // 90 frames at sixty a second are 1.5 seconds.
    EXPECT_NEAR(report["gameSeconds"].get<double>(), 1.5, 1e-6);
    // An arcade mode has no stage, yet the key stays, with null as its value.
    EXPECT_TRUE(
        run({"--mode", "StormSA", "--frames", "1", "--report"}).out.find("\"stage\":null") !=
        std::string::npos);
}
