#include "app/runner/Options.h"

#include <gtest/gtest.h>

#include "app/runner/ModeChoice.h"

using halvo::app::ListWhat;
using halvo::app::Options;
using halvo::app::parseOptions;
using halvo::app::UsageError;

namespace {

struct Refused {
    // The first entry labels the case in the failure trace, so the list must not be empty.
    std::vector<std::string> args;
    const char* message;  // the start of the error's text
};

// Turns the exception into a string so that a table can hold the outcome. A line that parses gives
// "<accepted>", which is the start of no expected message, so the case fails and prints that word.
// An exception of another type passes through and fails the test.
std::string refusal(const std::vector<std::string>& args) {
    try {
        parseOptions(args);
    } catch (const UsageError& e) {
        return e.what();
    }
    return "<accepted>";
}

}  // namespace

TEST(Options, NumbersArePlainDecimalsInTheirRange) {
    // Bad syntax and bad range have different texts: "1e-300" is refused as no decimal at all,
    // while "0.5" is a decimal but below the 1 that --fps starts from. For --seed, 4294967296 is
    // 2^32, one more than 32 bits can hold, and the long row of nines would overflow 64 bits as
    // well.
    const Refused cases[] = {
        {{"--seconds", "0x10"}, "--seconds needs a decimal number, got '0x10'"},
        {{"--fps", "1e-300"}, "--fps needs a decimal number, got '1e-300'"},
        {{"--fps", "0.5"}, "--fps must be from 1 to 1000, got '0.5'"},
        {{"--fps", "inf"}, "--fps needs a decimal number"},
        {{"--seconds", " 5"}, "--seconds needs a decimal number"},
        {{"--seconds", "+5"}, "--seconds needs a decimal number"},
        {{"--seconds", "5."}, "--seconds needs a decimal number"},
        {{"--seconds", "-1"}, "--seconds must be from 0 to 10000000"},
        {{"--frames", "1.0"}, "--frames needs a whole number from 0 to 1000000000"},
        {{"--frames", "0x10"}, "--frames needs a whole number"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "99999999999999999999999"}, "--seed needs a whole number"},
        {{"--day", "-1"}, "--day needs a whole number from 0"},
        {{"--size", "abc"}, "--size needs WxH"},
        {{"--size", "0x10"}, "--size needs WxH"},
        {{"--size", "10X10"}, "--size needs WxH"},
        {{"--screenshot-at", "1"}, "--screenshot-at needs a --screenshot before it"},
        {{"--list", "everything"}, "--list needs achievements, rewards, modes or daily"},
        {{"--mode", "TimeChallenge"}, "mode 'TimeChallenge' has no game"},
        {{"--mode", "Test"}, "mode 'Test' has no game"},
        {{"--input-script", "x.txt"}, "unknown argument '--input-script'"},
        {{"--config", ""}, "--config needs a file name"},
        {{"--export-save", "a", "--import-save", "b"}, "give --export-save or --import-save"},
        {{"--frames", "1", "--seconds", "1"}, "give --frames or --seconds, not both"},
        {{"--day"}, "--day needs a value"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.args[0]);
        // With a start position of 0, rfind can match at the very beginning or not at all, so it
        // gives 0 for a matching prefix and npos otherwise. That lets an expected message stop
        // before the part that does not matter.
        EXPECT_EQ(refusal(c.args).rfind(c.message, 0), 0u) << refusal(c.args);
    }
}

TEST(Options, EveryOptionOfBothFrontEndsIsStored) {
    // --frames and --import-save are absent because they are refused next to --seconds and
    // --export-save. Each --screenshot-at belongs to the --screenshot before it, and the two pairs
    // are given late one first (5, then 0.5) to show that the parser sorts them.
    Options o = parseOptions({"--headless",
                              "--mode",
                              "BasicStage",
                              "--stage",
                              "3",
                              "--seed",
                              "7",
                              "--day",
                              "20000",
                              "--input",
                              "t.txt",
                              "--seconds",
                              "2.5",
                              "--fps",
                              "30",
                              "--fixed-delta",
                              "--report",
                              "--report-file",
                              "r.json",
                              "--trace",
                              "t.jsonl",
                              "--benchmark",
                              "--list",
                              "daily",
                              "--data-dir",
                              "d",
                              "--config",
                              "c.json",
                              "--cloud-dir",
                              "cloud",
                              "--export-save",
                              "-",
                              "--size",
                              "720x1280",
                              "--fullscreen",
                              "--font",
                              "f.ttf",
                              "--screenshot",
                              "late.png",
                              "--screenshot-at",
                              "5",
                              "--screenshot",
                              "early.png",
                              "--screenshot-at",
                              "0.5",
                              "--version"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.mode, "BasicStage");
    EXPECT_EQ(o.stage, 3);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.day, 20000);
    EXPECT_EQ(o.inputFile, "t.txt");
    // 2.5 has an exact binary form, so a plain equality check is enough.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.fps, 30);
    EXPECT_TRUE(o.fixedDelta && o.report && o.benchmark && o.version && o.fullscreen);
    EXPECT_EQ(o.reportFile, "r.json");
    EXPECT_EQ(o.traceFile, "t.jsonl");
    EXPECT_EQ(o.list, ListWhat::Daily);
    EXPECT_EQ(o.cloudDir, "cloud");
    EXPECT_EQ(o.exportSave, "-");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.fontFile, "f.ttf");
    // An assertion that stops the test, because the next check indexes the vector.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].file, "early.png");  // in time order
    // Needs a command line of its own, since --import-save cannot stand beside --export-save.
    EXPECT_EQ(parseOptions({"--import-save", "b.json"}).importSave, "b.json");
}

TEST(Options, HelpNamesEveryOptionThePlayableModesAndTheExitCodes) {
    const std::string help = halvo::app::helpText();
    for (const char* part :
         {"What to play:", "The window:", "Exit codes:", "--export-save FILE", "--import-save FILE",
          "--cloud-dir DIR", "--list WHAT", "--day N", "--benchmark", "--report-file FILE",
          "--input FILE", "--size WxH", "--version", "  2  a bad command line"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    for (const std::string& mode : halvo::app::playableModeNames())
        EXPECT_NE(help.find(" " + mode), std::string::npos) << mode;
    for (const char* gone : {"TimeChallenge", "Survive", " Test", "--input-script"})
        EXPECT_EQ(help.find(gone), std::string::npos) << gone;
    EXPECT_EQ(halvo::app::versionText().rfind("halvo 1.", 0), 0u);
}

#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "game/modes/GameModesEnum.h"
#include "game/modes/Gamemode.h"
#include "tests/support/TestGame.h"

TEST(Options, ThePlayableModesAreThoseTheCatalogueBuilds) {
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);
    halvo::app::RunnerServices services;
    halvo::app::ScopedGamemodeServices installed(engine, services);
    TestGame game(engine);
    const auto& playable = halvo::app::playableModeNames();
    for (int v = 1; v <= static_cast<int>(Halvo::GameModesEnum::StormStage); ++v) {
        const auto mode = static_cast<Halvo::GameModesEnum>(v);
        const std::string name = Halvo::GameModesEnumName(mode);
        const bool built = !Halvo::Gamemode::GamemodesFromGameModesEnum({mode}).empty();
        const bool offered = std::find(playable.begin(), playable.end(), name) != playable.end();
        EXPECT_EQ(built, offered) << name;
    }
}
