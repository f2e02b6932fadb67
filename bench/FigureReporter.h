#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Figure.h"

namespace bench {

/// Collects every run; at the end prints one line per figure (the scenarios' own, the
/// per-iteration times and the derived ratios), each with its goal and pass or miss, names
/// the scenarios that failed, and writes the figures to a CSV file.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    explicit FigureReporter(std::string csvPath) : csvPath_(std::move(csvPath)) {}

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// Whether the CSV file was written.
    bool written() const { return written_; }
    /// Whether every figure met its goal and every scenario ran to its end (after Finalize).
    bool allMet() const { return misses_ == 0 && failed_.empty(); }

private:
    void deriveScaleRatios();

    std::string csvPath_;
    std::vector<Figure> timed_;  // mean time per iteration of the plain benchmarks
    std::vector<Figure> derived_;
    std::vector<std::string> failed_;  // scenarios that stopped with an error
    int misses_ = 0;
    bool written_ = false;
};

}  // namespace bench
