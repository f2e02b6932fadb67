/*
 * Checks that an input script loads from disk and that a refusal names the file, and the line too
 * where one is at fault. Good and bad scripts are written to a temporary folder, and a helper
 * turns the thrown error into text for comparison.
 */
#include "engine/platform/InputScriptFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/TempFolder.h"

using engine::InputScriptFileError;
using engine::readInputScript;

namespace {

// Returns a marker when nothing is thrown, so a script accepted by mistake shows up as a text
// mismatch. Exceptions of other types pass through and fail the test.
std::string refusal(const std::string& path) {
    try {
        readInputScript(path);
    } catch (const InputScriptFileError& e) {
        return e.what();
    }
    return "<accepted>";
}

}  // namespace

TEST(InputScriptFile, ReadsAScriptAndNamesTheFileOfEveryProblem) {
    TempFolder dir;
    std::ofstream(dir / "good.txt") << "\xEF\xBB\xBF# a tap\n0.5 down 0.5 0.5\n0.6 up 0.5 0.5\n";
    std::ofstream(dir / "bad.txt") << "0.5 down 0.5 0.5\n0x10 up 0.5 0.5\n";
    // The byte order mark and the comment line add no entries: three lines in the file give two.
    EXPECT_EQ(readInputScript((dir / "good.txt").string()).size(), 2u);
    const std::string bad = (dir / "bad.txt").string();
    EXPECT_EQ(refusal(bad).rfind("input file '" + bad + "', line 2: ", 0), 0u) << refusal(bad);
    EXPECT_EQ(refusal("/nonexistent/input.txt"),
              "cannot read input file '/nonexistent/input.txt': does not exist");
    EXPECT_EQ(refusal(dir.path().string()), "cannot read input file '" + dir.path().string() +
                                                "': is not a regular file (a folder)");
}
