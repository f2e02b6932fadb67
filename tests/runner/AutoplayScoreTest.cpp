#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"

namespace {

// One playable mode with a seed, and how long the matches may last: staged modes play to the
// end of the stage, arcade matches are cut where the built-in player is still alive and the
// match without input has long been lost.
struct ModeCase {
    const char* mode;
    const char* seed;
    const char* seconds;  // nullptr: until the match ends
    bool staged;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.mode << " seed " << c.seed;
}

runner_test::RunResult runIn(const TempFolder& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--data-dir", data.path().string()});
    std::ostringstream out, err;
    runner_test::RunResult r;
    r.code = halvo::app::runApp(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The built-in player's figures are those of the drag scheme: simplified controls off.
void dragScheme(const TempFolder& data) {
    auto doc = nlohmann::json::parse(runIn(data, {"--export-save", "-"}).out);
    auto& s = doc["GameSettings"];
    for (std::size_t i = 0; i < s["BoolsKeys"].size(); ++i) {
        if (s["BoolsKeys"][i] == "SimplifiedGameplay")
            s["BoolsValues"][i] = false;
    }
    const auto file = data.path() / "drag.json";
    runner_test::writeFile(file, doc.dump());
    ASSERT_EQ(runIn(data, {"--import-save", file.string()}).code, 0);
}

nlohmann::json report(const ModeCase& c, bool autoplay) {
    TempFolder data;
    dragScheme(data);
    std::vector<std::string> args = {"--mode", c.mode, "--seed", c.seed, "--report"};
    if (c.seconds)
        args.insert(args.end(), {"--seconds", c.seconds});
    if (autoplay)
        args.push_back("--autoplay");
    const auto r = runIn(data, args);
    EXPECT_EQ(r.code, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

class AutoplayScore : public testing::TestWithParam<ModeCase> {};

}  // namespace

TEST_P(AutoplayScore, ScoresThreeTimesNoInputAndWinsTheFirstStage) {
    const ModeCase& c = GetParam();
    const auto idle = report(c, false);
    const auto played = report(c, true);
    const int idleScore = idle["score"].get<int>();
    const int playedScore = played["score"].get<int>();
    EXPECT_GT(playedScore, 0);
    EXPECT_GE(playedScore, 3 * idleScore) << "no input scored " << idleScore;
    if (c.staged) {
        EXPECT_EQ(played["stage"], 1);
        EXPECT_EQ(played["outcome"], "success") << played.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlayableMode, AutoplayScore,
    testing::Values(ModeCase{"BasicStage", "3", nullptr, true},
                    ModeCase{"Classic8Stage", "3", nullptr, true},
                    ModeCase{"HoldStage", "3", nullptr, true},
                    ModeCase{"StormStage", "3", nullptr, true},
                    ModeCase{"BasicSA", "3", "60", false}, ModeCase{"Classic8SA", "6", "60", false},
                    ModeCase{"HoldSA", "5", "60", false}, ModeCase{"StormSA", "3", "40", false}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.mode); });
