#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Figure.h"

namespace bench {

/// Collects every run; at the end prints one line per figure (the scenarios' own, the
/// per-iteration times and the derived ratios), each with its goal and pass or miss, and
/// writes them all to a CSV file.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    explicit FigureReporter(std::string csvPath) : csvPath_(std::move(csvPath)) {}

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// Whether the CSV file was written.
    bool written() const { return written_; }

private:
    void deriveScaleRatios();

    std::string csvPath_;
    std::vector<Figure> timed_;  // mean time per iteration of the plain benchmarks
    std::vector<Figure> derived_;
    bool written_ = false;
};

}  // namespace bench
