#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

/// One measured figure: a benchmark's mean time per iteration, in microseconds.
struct Figure {
    std::string name;
    double microseconds = 0;
    long long iterations = 0;
};

/// Collects every run; at the end prints one line per figure (and the derived ratios) and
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
    void derive();

    std::string csvPath_;
    std::vector<Figure> figures_;
    std::vector<std::pair<std::string, double>> ratios_;
    bool written_ = false;
};

}  // namespace bench
