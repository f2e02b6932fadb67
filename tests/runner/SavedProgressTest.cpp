#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"
#include "tests/runner/RunnerFixture.h"

namespace {

using nlohmann::json;

constexpr int kBasicStage = 10;

// One data folder kept across the runs of a test, as a player's is across starts.
class SavedProgress : public testing::Test {
protected:
    runner_test::RunResult game(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", (home.path() / "data").string()});
        std::ostringstream out, err;
        runner_test::RunResult r;
        r.code = halvo::app::runApp(args, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    json save() {
        const auto r = game({"--export-save", "-"});
        EXPECT_EQ(r.code, 0) << r.err;
        return r.code == 0 ? json::parse(r.out) : json::object();
    }
    void restore(const json& document) {
        const auto file = home.path() / "backup.json";
        runner_test::writeFile(file, document.dump());
        const auto r = game({"--import-save", file.string()});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    // A player at level 5 (statistics count) with a best of 450 in Basic: stage 4 beaten.
    void playerWithABest() {
        json s = save();
        s["XpManager"]["xp"] = 5.5;
        for (json& mode : s["Gamemode"]["objectList"]) {
            if (mode["gameMode"] == kBasicStage)
                mode["currentUserHiScore"] = 450;
        }
        restore(s);
    }
    static int best(const json& s, int gameMode) {
        for (const json& mode : s["Gamemode"]["objectList"]) {
            if (mode["gameMode"] == gameMode)
                return mode["currentUserHiScore"].get<int>();
        }
        return -1;
    }
    TempFolder home;
};

}  // namespace

// A stage chosen on the command line is that match's stage only: the best of the mode stays.
TEST_F(SavedProgress, AChosenStageNeverReplacesTheSavedBest) {
    playerWithABest();
    ASSERT_EQ(best(save(), kBasicStage), 450);
    for (const char* stage : {"1", "9"}) {
        SCOPED_TRACE(stage);
        const auto r = game(
            {"--headless", "--mode", "BasicStage", "--stage", stage, "--seconds", "3", "--report"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("\"stage\":" + std::string(stage)), std::string::npos) << r.out;
        EXPECT_EQ(best(save(), kBasicStage), 450);
    }
}

// However the benchmark is started, its match adds nothing to the player's statistics, while
// a match of a mode does.
TEST_F(SavedProgress, TheBenchmarkCountsNoStatisticsAndAMatchDoes) {
    playerWithABest();
    // The first start of the day counts the day itself.
    ASSERT_EQ(game({"--headless", "--mode", "Benchmark", "--seconds", "1"}).code, 0);
    const json before = save()["TrackableInt"];
    for (const std::vector<std::string>& run :
         {std::vector<std::string>{"--headless", "--mode", "Benchmark", "--seconds", "20"},
          std::vector<std::string>{"--headless", "--benchmark"}}) {
        SCOPED_TRACE(run.back());
        const auto r = game(run);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(save()["TrackableInt"], before);
    }
    const auto r = game({"--headless", "--mode", "BasicSA", "--seconds", "20"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(save()["TrackableInt"], before) << "a real match counts";
}

// The save names the build that wrote it.
TEST_F(SavedProgress, TheSaveNamesTheBuildThatWroteIt) {
    const auto r = game({"--headless", "--mode", "BasicSA", "--seconds", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(save()["buildVersion"], "1.0.0");
}
