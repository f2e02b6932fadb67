/*
 * Checks where the match report of a 30-frame headless run ends up: in the named file, and on
 * standard output as well when asked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"

namespace {

// The out and err pointers are optional; null means the caller does not need that text.
int run(const TempFolder& tmp, const std::string& reportFile, std::string* out = nullptr,
        std::string* err = nullptr, bool alsoStdout = false) {
    std::vector<std::string> args = {"--headless", "--data-dir",    (tmp / "data").string(),
                                     "--mode",     "BasicSA",       "--frames",
                                     "30",         "--report-file", reportFile};
    if (alsoStdout)
        args.push_back("--report");
    std::ostringstream o, e;
    const int code = halvo::app::runApp(args, o, e);
    if (out)
        *out = o.str();
    if (err)
        *err = e.str();
    return code;
}

TEST(ReportFile, TheMatchReportGoesToTheFileAndWithReportToStandardOutputToo) {
    TempFolder tmp;
    const std::string file = (tmp / "report.json").string();
    std::string out;
    ASSERT_EQ(run(tmp, file, &out), 0);
    EXPECT_TRUE(out.empty()) << out;
    std::ifstream in(file);
    // With exceptions turned off, bad or empty input gives a discarded value, which is not an
    // object, so the next assertion catches it.
    const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["mode"], "BasicSA");
    EXPECT_EQ(report["frames"], 30);
    // Writes to the same path again, so an existing report must not be an obstacle.
    ASSERT_EQ(run(tmp, file, &out, nullptr, true), 0);
    EXPECT_EQ(nlohmann::json::parse(out)["mode"], "BasicSA");
}

TEST(ReportFile, AFileThatCannotBeWrittenFailsTheRun) {
    TempFolder tmp;
    std::string err;
    // The folder "missing" was not created, so the file cannot be opened. The result is 1, a
    // failed run, and not the 2 of a bad command line.
    EXPECT_EQ(run(tmp, (tmp / "missing" / "report.json").string(), nullptr, &err), 1);
    EXPECT_NE(err.find("cannot write report file"), std::string::npos) << err;
}

}  // namespace
