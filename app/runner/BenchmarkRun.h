#pragma once

#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runner/Options.h"

namespace engine {
class Engine;
}

namespace halvo::app {

class GamePlatform;
class RunTrace;

/// The flag that `--benchmark` cannot go with (it plays its own match), or null. Both
/// front-ends refuse such a command line with the same message and exit code 2.
const char* benchmarkConflict(const Options& options);
/// "halvo: --benchmark plays its own match; leave out FLAG".
std::string benchmarkConflictMessage(const char* flag);

/// The benchmark match on an engine that has the root and the scenes, as the menu's
/// benchmark action plays it, with the frame-rate display shown and counting. Watches the
/// match's elements so that two runs can be compared. One per engine, for one match.
class BenchmarkRun {
public:
    explicit BenchmarkRun(engine::Engine& engine);
    ~BenchmarkRun();
    BenchmarkRun(const BenchmarkRun&) = delete;
    BenchmarkRun& operator=(const BenchmarkRun&) = delete;

    /// Makes the benchmark mode current and plays it. Call after the first frame (the display
    /// must have started).
    void start();
    /// True once the match has reported its result.
    bool finished() const;
    /// The report: the benchmark's figures, the zone shares, the frame-time distribution and
    /// the elements the match launched. Only once finished.
    nlohmann::ordered_json report() const;

private:
    engine::Engine& engine_;
    std::unique_ptr<RunTrace> trace_;
};

/// Writes the report to `--report-file` (a message on `err` names the file) or, without it,
/// to `out`. Returns 0, or 1 with a message when it cannot be written.
int writeBenchmarkReport(const nlohmann::ordered_json& report, const Options& options,
                         std::ostream& out, std::ostream& err);

/// The benchmark headless: the fixed delta of `--fps`, until the match has reported (at most
/// ten minutes of game time). Nothing is drawn, so every frame counts as a drawn one, the
/// rate is that of the fixed delta and the frame times are those of the simulation alone.
/// Returns the exit code.
int runBenchmarkHeadless(const Options& options, GamePlatform& platform, std::ostream& out,
                         std::ostream& err);

}  // namespace halvo::app
