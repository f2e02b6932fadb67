/*
 * Runs the whole application in process with --headless --benchmark and checks the exit code, the
 * messages and the JSON report. run captures both output streams, and benchmark adds a report file
 * and reads it back. Figures that depend on the machine are checked only for sign and order, while
 * those that follow from fixed time steps are checked by value. Exit code 2 stands for refused
 * arguments and 1 for a report that could not be written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"

namespace {

struct Ran {
    int code;
    std::string out, err;
};

// The streams are passed to runApp, so its output lands in strings and can be checked without
// starting a process.
Ran run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = halvo::app::runApp(args, out, err);
    return {code, out.str(), err.str()};
}

// Runs under the same tmp share the data folder, so each needs its own report name or the later
// one would replace the earlier.
nlohmann::json benchmark(const TempFolder& tmp, const std::string& name) {
    const std::string file = (tmp / name).string();
    const Ran r = run({"--headless", "--benchmark", "--data-dir", (tmp / "data").string(),
                       "--report-file", file});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("benchmark report written to " + file), std::string::npos) << r.err;
    std::ifstream in(file);
    // With exceptions off, a missing or broken report gives a discarded value, which is not an
    // object. The caller's is_object check then fails instead of the parse throwing.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(BenchmarkRun, TheHeadlessBenchmarkWritesItsFiguresAndPlaysTheSameMatchTwice) {
    TempFolder tmp;
    const nlohmann::json first = benchmark(tmp, "first.json");
    const nlohmann::json second = benchmark(tmp, "second.json");
    // Must stop the test here, because the subscripts below are only valid on an object.
    ASSERT_TRUE(first.is_object());
    // The 30-second countdown ends it: 60 frames a second of fixed steps.
    EXPECT_NEAR(first["seconds"].get<double>(), 30, 0.5);
    EXPECT_EQ(first["fps"], 60);
    const auto& times = first["frameTimes"];
    // Timed from the frame that starts the match, as the rendered count is.
    EXPECT_NEAR(times["frames"].get<int>(), first["frames"].get<int>(), 1);
    // Wall-clock times of the headless frames: whatever this machine takes, in order.
    for (const char* key : {"meanMs", "medianMs", "p95Ms", "p99Ms", "maxMs"})
        EXPECT_GT(times[key].get<double>(), 0) << key;
    // Percentiles of one set of times cannot fall as the percentage rises, whatever the speed of
    // the machine.
    EXPECT_LE(times["medianMs"].get<double>(), times["p95Ms"].get<double>());
    EXPECT_LE(times["p95Ms"].get<double>(), times["p99Ms"].get<double>());
    EXPECT_LE(times["p99Ms"].get<double>(), times["maxMs"].get<double>());
    // A frame over the longer limit is also over the shorter one, so its count cannot be the
    // larger.
    EXPECT_LE(times["over33_3ms"].get<int>(), times["over16_7ms"].get<int>());
    ASSERT_TRUE(first["zones"].is_object());
    EXPECT_EQ(first["zones"][">60 fps"]["percent"], 100);
    EXPECT_NE(first["text"].get<std::string>().find("Result: 60 fps"), std::string::npos);
    ASSERT_GT(first["elements"].size(), 20u);
    // Only the elements are compared between the runs. The wall-clock times differ from run to run
    // even when the match is the same.
    EXPECT_EQ(first["elements"], second["elements"]);
}

TEST(BenchmarkRun, WithoutAReportFileTheReportGoesToStandardOutput) {
    TempFolder tmp;
    const Ran r = run({"--headless", "--benchmark", "--data-dir", (tmp / "data").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // Standard output must hold nothing but the report: extra text would make the parse give a
    // discarded value, for which contains is false.
    EXPECT_TRUE(nlohmann::json::parse(r.out, nullptr, false).contains("frameTimes"));
}

TEST(BenchmarkRun, ItPlaysItsOwnMatchAndRefusesAnotherOne) {
    TempFolder tmp;
    for (const char* flag : {"--mode", "--autoplay"}) {
        std::vector<std::string> args = {"--headless", "--benchmark", "--data-dir",
                                         (tmp / "data").string(), flag};
        // --mode needs a value after it, while --autoplay stands alone. The value keeps the
        // refusal about the combination of flags, not about a missing argument.
        if (std::string(flag) == "--mode")
            args.push_back("BasicSA");
        const Ran r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(std::string("--benchmark plays its own match; leave out ") + flag),
                  std::string::npos)
            << r.err;
    }
}

TEST(BenchmarkRun, AReportFileThatCannotBeWrittenFailsTheRun) {
    TempFolder tmp;
    // The folder "missing" is not created by the test, and the run is expected to fail rather than
    // create it.
    const std::string file = (tmp / "missing" / "report.json").string();
    const Ran r = run({"--headless", "--benchmark", "--data-dir", (tmp / "data").string(),
                       "--report-file", file});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write report file"), std::string::npos) << r.err;
}

}  // namespace
