#include "bench/FigureReporter.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>

namespace bench {

namespace {
double toMicroseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value / 1e3;
        case benchmark::kMicrosecond:
            return value;
        case benchmark::kMillisecond:
            return value * 1e3;
        case benchmark::kSecond:
            return value * 1e6;
    }
    return value;
}

const Figure* find(const std::vector<Figure>& figures, const std::string& name) {
    for (const Figure& f : figures) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}
}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        figures_.push_back({run.benchmark_name(),
                            toMicroseconds(run.GetAdjustedRealTime(), run.time_unit),
                            static_cast<long long>(run.iterations)});
    }
}

void FigureReporter::derive() {
    // How the cost grows from the smallest board to the largest, and what the engine adds to
    // Box2D's own work at each size.
    for (const char* side : {"engine", "box2d"}) {
        const Figure* small = find(figures_, fmt::format("scale/{}/50", side));
        const Figure* large = find(figures_, fmt::format("scale/{}/400", side));
        if (small && large && small->microseconds > 0)
            ratios_.emplace_back(fmt::format("scale/{}/ratio_400_50", side),
                                 large->microseconds / small->microseconds);
    }
    for (int n : {50, 100, 200, 400}) {
        const Figure* e = find(figures_, fmt::format("scale/engine/{}", n));
        const Figure* b = find(figures_, fmt::format("scale/box2d/{}", n));
        if (e && b && b->microseconds > 0)
            ratios_.emplace_back(fmt::format("scale/engine_over_box2d/{}", n),
                                 e->microseconds / b->microseconds);
    }
}

void FigureReporter::Finalize() {
    derive();
    for (const Figure& f : figures_)
        fmt::print("{} {:.2f} us per frame ({} iterations)\n", f.name, f.microseconds,
                   f.iterations);
    for (const auto& [name, value] : ratios_)
        fmt::print("{} {:.2f}\n", name, value);
    std::ofstream csv(csvPath_, std::ios::trunc);
    if (!csv) {
        fmt::print(stderr, "cannot write {}\n", csvPath_);
        return;
    }
    csv << "figure,value,unit,iterations\n";
    for (const Figure& f : figures_)
        csv << fmt::format("{},{:.4f},us,{}\n", f.name, f.microseconds, f.iterations);
    for (const auto& [name, value] : ratios_)
        csv << fmt::format("{},{:.4f},ratio,\n", name, value);
    written_ = static_cast<bool>(csv.flush());
}

}  // namespace bench
