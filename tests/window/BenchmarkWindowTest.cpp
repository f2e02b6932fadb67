/*
 * Plays the benchmark match twice in child processes of the game and checks the JSON reports they
 * leave in the window-shots folder. The helper starts one run through runGame, checks its exit
 * code and its message, and hands back the parsed report, so the test compares the two only after
 * both processes have ended. The frame times are judged by sign and order alone, while the lists
 * of elements must be equal in both runs. A last case passes a mode along with --benchmark and
 * expects exit code 2 and a message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/window/GameProcess.h"

using namespace window_test;

namespace {

// One benchmark in the window, unpaced (each frame one 1/60 s step), its report in `file`.
nlohmann::json benchmarkInWindow(const std::string& file, const std::string& shot) {
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    // A report left by an earlier run would otherwise be parsed as this one's.
    std::filesystem::remove(file);
    // The match lasts 30 s of game time; the report follows; the safety stop comes later.
    const RunResult r = runGame("--benchmark --fixed-delta --report-file '" + file +
                                "' --screenshot '" + shot + "' --screenshot-at 31 --seconds 33");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.errors.find("benchmark report written to " + file), std::string::npos) << r.errors;
    std::ifstream in(file);
    // With exceptions off, a missing or broken file yields a discarded value, which fails the
    // caller's is_object check.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(BenchmarkWindow, WritesItsReportWithTheFrameTimesAndPlaysTheSameMatchTwice) {
    const std::string first = shotPath("benchmark-report-1.json");
    const std::string second = shotPath("benchmark-report-2.json");
    const nlohmann::json a = benchmarkInWindow(first, shotPath("benchmark-result.png"));
    const nlohmann::json b = benchmarkInWindow(second, shotPath("benchmark-result-2.png"));
    ASSERT_TRUE(a.is_object()) << "not JSON: " << first;
    ASSERT_TRUE(b.is_object()) << "not JSON: " << second;
    EXPECT_EQ(a["mode"], "Benchmark");
    EXPECT_GT(a["frames"].get<int>(), 1000);  // drawn frames of the 30-second match
    const auto& t = a["frameTimes"];
    EXPECT_GT(t["frames"].get<int>(), 1000);
    for (const char* key : {"meanMs", "medianMs", "p95Ms", "p99Ms", "maxMs"})
        EXPECT_GT(t[key].get<double>(), 0) << key;
    EXPECT_LE(t["medianMs"].get<double>(), t["p95Ms"].get<double>());
    EXPECT_LE(t["p95Ms"].get<double>(), t["p99Ms"].get<double>());
    EXPECT_LE(t["p99Ms"].get<double>(), t["maxMs"].get<double>());
    EXPECT_TRUE(t["over16_7ms"].is_number() && t["over33_3ms"].is_number());
    EXPECT_TRUE(a["zones"].is_object());
    EXPECT_NE(a["text"].get<std::string>().find("Result: "), std::string::npos);
    // Checked first, since two empty lists would also compare equal.
    ASSERT_GT(a["elements"].size(), 20u);
    EXPECT_EQ(a["elements"], b["elements"]);
}

TEST(BenchmarkWindow, RefusesAModeAsHeadlessDoes) {
    const RunResult r = runGame("--benchmark --mode BasicSA --seconds 1");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("--benchmark plays its own match; leave out --mode"), std::string::npos)
        << r.errors;
}

}  // namespace
