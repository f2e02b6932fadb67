#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerFixture.h"

namespace {

// With this seed and no touch, the BasicSA match is lost and its game over shows at 22.5 s;
// the runner plays on for the asked frames.
runner_test::RunResult playWithScript(const std::string& script) {
    TempFolder dir;
    const std::string file = (dir / "taps.txt").string();
    runner_test::writeFile(file, script);
    return runner_test::run(
        {"--mode", "BasicSA", "--seed", "1", "--frames", "1620", "--input", file});
}

}  // namespace

TEST(GameOverRun, AfterARealMatchTheGameOverButtonsAnswerTapsByName) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    } cases[] = {
        {"24 tap GameOver/Retry\n", 0, ""},
        {"24 tap GameOver/Menu\n", 0, ""},
        // Still in the match: the screen is not there yet.
        {"# too early\n21 tap GameOver/Retry\n", 2,
         "', line 2: no active widget matches 'GameOver/Retry'"},
        // Retry has started the next match, whose scene has no such button.
        {"24 tap GameOver/Retry\n25 tap GameOver/Menu\n", 2,
         "', line 2: no active widget matches 'GameOver/Menu'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const runner_test::RunResult r = playWithScript(c.script);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}
