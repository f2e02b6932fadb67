/*
 * Runs the program with command lines and input scripts and checks the exit code and both output
 * streams. Bad arguments are refused with code 2 and a message on the error stream, while standard
 * output stays empty. Scripts can fail in two ways, by a line that cannot be read or by a tap that
 * finds no widget during play; the last tests cover a script that works and a run without a mode.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"

using runner_test::run;
using runner_test::RunResult;

namespace {

struct BadCommand {
    std::vector<std::string> args;
    // The expected start of the error text; more may follow it.
    const char* message;
};

}  // namespace

TEST(RunnerCommandLine, BadCommandsExitTwoWithAClearMessage) {
    const BadCommand cases[] = {
        {{"--bogus"}, "halvo: unknown argument '--bogus'"},
        {{"--headless", "--mode"}, "halvo: --mode needs a value"},
        {{"--mode", "Nope"}, "halvo: unknown mode 'Nope'"},
        {{"--mode", "basicstage"}, "halvo: unknown mode 'basicstage'"},
        {{"--mode", "Null"}, "halvo: unknown mode 'Null'"},
        {{"--mode", "Survive"}, "halvo: mode 'Survive' has no game in the catalogue"},
        {{"--mode", "BasicSA", "--stage", "3"},
         "halvo: --stage needs a staged mode; 'BasicSA' is an arcade mode"},
        {{"--mode", "BasicStage", "--stage", "0"}, "halvo: --stage counts from 1"},
        {{"--mode", "BasicStage", "--seed", "-4"}, "halvo: --seed needs a whole number"},
        {{"--report"}, "halvo: --report needs --mode NAME"},
        {{"--dump-params"}, "halvo: --dump-params needs --mode NAME"},
        {{"--mode", "BasicStage", "--input", "x.txt", "--autoplay"},
         "halvo: give --input or --autoplay, not both"},
        {{"--mode", "BasicStage", "--input", "/no/such/input.txt"},
         "halvo: cannot read input file '/no/such/input.txt'"},
        {{"--mode", "BasicStage", "--trace", "/no/such/folder/trace.jsonl"},
         "halvo: cannot write trace file '/no/such/folder/trace.jsonl'"},
    };
    for (const BadCommand& c : cases) {
        // Names the failing case, as all of them share one loop.
        SCOPED_TRACE(c.message);
        const RunResult r = run(c.args);
        EXPECT_EQ(r.code, 2);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(RunnerCommandLine, MalformedInputLineIsNamedByItsNumber) {
    TempFolder dir;
    runner_test::writeFile(dir / "touches.txt",
                           "# a comment\n0.5 down 0.5 0.5\n1.0 wiggle 0.5 0.5\n");
    const RunResult r = run({"--mode", "BasicStage", "--input", (dir / "touches.txt").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 3: unknown event 'wiggle'"), std::string::npos) << r.err;
}

TEST(RunnerCommandLine, ATapOfAWidgetNotOnScreenStopsTheRunWithItsLine) {
    TempFolder dir;
    const std::string script = (dir / "taps.txt").string();
    // Each line is well formed, so the script is accepted and the fault shows only when the tap
    // comes due at 0.5 seconds.
    runner_test::writeFile(script, "0.1 down 0.5 0.2\n0.2 up 0.5 0.2\n0.5 tap ConfirmBox/Yes\n");
    const RunResult r = run({"--mode", "BasicStage", "--input", script, "--report"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "halvo: input file '" + script +
                         "', line 3: no active widget matches 'ConfirmBox/Yes'\n");
    // Even with a report asked for, a run stopped this way prints none.
    EXPECT_TRUE(r.out.empty());
}

TEST(RunnerCommandLine, ValidInputFileIsReplayed) {
    TempFolder dir;
    runner_test::writeFile(dir / "touches.txt",
                           "0.1 down 0.5 0.2\n0.3 move 0.7 0.3\n0.5 up 0.7 0.3\n0.6 back\n");
    // Sixty frames make one second of play, enough to pass the last event at 0.6 seconds.
    const RunResult r = run({"--mode", "BasicStage", "--input", (dir / "touches.txt").string(),
                             "--frames", "60", "--report"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["frames"], 60);
}

TEST(RunnerCommandLine, WithoutAModeTheEngineJustTicks) {
    const RunResult r = run({"--headless", "--frames", "5"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "halvo: ran 5 frames headless\n");
}
