/*
 * Runs the app in-process from its command line, first to play a scripted first start on an empty
 * data folder, then again to export the save, whose JSON is then checked. Both runs must be given
 * the same folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/FirstStartScript.h"

namespace {

struct Ran {
    int code = -1;
    std::string out, err;
};

Ran runGame(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Ran r;
    r.code = halvo::app::runApp(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Joins two parallel arrays, where the name at index i belongs to the value at index i.
std::map<std::string, bool> settingsOf(const nlohmann::json& save) {
    std::map<std::string, bool> out;
    const auto& s = save.at("GameSettings");
    for (std::size_t i = 0; i < s.at("BoolsKeys").size(); ++i)
        out[s["BoolsKeys"][i].get<std::string>()] = s["BoolsValues"][i].get<bool>();
    return out;
}

}  // namespace

// The whole first start headless, on an empty data folder: it ends by the player's yes, with
// exit code 0, long before its time runs out, and the save shows the tutorial done.
TEST(FirstStart, FromTheNoticeThroughTheTutorialToAStageAndOutByTheQuitQuestion) {
    TempFolder home;
    const std::string data = (home.path() / "data").string();
    const std::string script = (home.path() / "first-start.txt").string();
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the run.
    std::ofstream(script) << kFirstStartScript;
    const Ran run = runGame(
        {"--headless", "--data-dir", data, "--input", script, "--seconds", "600", "--seed", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    long frames = 0;
    std::istringstream(run.out.substr(run.out.find("ran ") + 4)) >> frames;
    // At 60 frames a second this is 2400 frames; the cap below is the whole 600 s budget.
    EXPECT_GT(frames, 40 * 60) << "the tutorial match was played";
    EXPECT_LT(frames, 600 * 60) << "the game ended by the player's yes";

    const Ran exported = runGame({"--data-dir", data, "--export-save", "-"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    const auto save = nlohmann::json::parse(exported.out);
    // A missing key reads as false and fails here too.
    EXPECT_TRUE(settingsOf(save)["HasUserFinishedTutorial"]);
    EXPECT_NEAR(save["XpManager"]["xp"].get<double>(), 2.15, 1e-4);
}
