#include "bench/FigureReporter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "bench/CsvField.h"
#include "bench/ScaleScene.h"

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

// A run's name without what Google Benchmark adds for a minimum time ("/min_time:1.000").
std::string figureName(std::string name) {
    // "scale/engine/50/min_time:1.000" becomes "scale/engine/50", the form deriveScaleRatios looks
    // up.
    const auto at = name.find("/min_time:");
    return at == std::string::npos ? name : name.substr(0, at);
}

// The pointer leads into `figures` and lasts until that vector changes; null means no such name.
const Figure* find(const std::vector<Figure>& figures, const std::string& name) {
    for (const Figure& f : figures) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

// Counts as whole numbers, measurements to three decimals.
std::string shown(const Figure& f) {
    // 12 frames show as "12" and 1234.6 us as "1235", but 2 ms shows as "2.000", because these
    // three units always keep their decimals.
    const bool measured = f.unit == "ms" || f.unit == "MB" || f.unit == "ratio";
    if (!measured && (f.value == std::floor(f.value) || std::abs(f.value) >= 1000))
        return fmt::format("{:.0f}", f.value);
    return fmt::format("{:.3f}", f.value);
}

std::string goalText(const Figure& f) {
    if (!f.goal)
        return {};
    const char* op = f.goal->floor ? ">=" : f.goal->strict ? "<" : "<=";
    return fmt::format("{} {:g}", op, f.goal->limit);
}

std::string verdict(const Figure& f) {
    if (!f.goal)
        return {};
    return f.goal->met(f.value) ? "pass" : "MISS";
}

}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A failed run has no usable time. Its name alone is kept, which is enough to make allMet
        // false.
        if (run.error_occurred) {
            failed_.push_back(run.benchmark_name());
            continue;
        }
        // Aggregates such as the mean or deviation over repetitions are left out, so only measured
        // runs become figures.
        if (run.run_type != Run::RT_Iteration)
            continue;
        if (run.counters.count(kRecordsOwnFigures))
            continue;
        // GetAdjustedRealTime is already per iteration and in the run's own unit: 2.5 in
        // milliseconds is stored as 2500 us.
        timed_.push_back({figureName(run.benchmark_name()),
                          toMicroseconds(run.GetAdjustedRealTime(), run.time_unit), "us per frame",
                          std::nullopt, fmt::format("{} iterations", run.iterations)});
    }
}

void FigureReporter::deriveScaleRatios() {
    // What the engine adds to Box2D's own work on the same bodies, at every size and on both
    // loads: the goal. How the cost grows from the smallest board to the largest stands beside
    // it, for the engine and for Box2D alike.
    for (const char* load : {"", "crowd-"}) {
        for (int n : {50, 100, 200, 400}) {
            // These pointers into timed_ stay valid because the loop appends only to derived_.
            const Figure* e = find(timed_, fmt::format("scale/{}engine/{}", load, n));
            const Figure* b = find(timed_, fmt::format("scale/{}box2d/{}", load, n));
            // A side that did not run, or a zero time, gives no ratio instead of a division by
            // zero. With 30 us against 20 us the ratio is 1.5.
            if (e && b && b->value > 0)
                derived_.push_back({fmt::format("scale/{}engine_over_box2d/{}", load, n),
                                    e->value / b->value, "ratio",
                                    Goal::atMost(kEngineOverBox2DGoal),
                                    "engine frame over the Box2D twin's step"});
        }
        // The size grows 8 times from 50 to 400, so a ratio near 8 means the cost grows linearly.
        for (const char* side : {"engine", "box2d"}) {
            const Figure* small = find(timed_, fmt::format("scale/{}{}/50", load, side));
            const Figure* large = find(timed_, fmt::format("scale/{}{}/400", load, side));
            if (small && large && small->value > 0)
                derived_.push_back({fmt::format("scale/{}{}/ratio_400_50", load, side),
                                    large->value / small->value, "ratio", std::nullopt,
                                    "frame time at 400 elements over 50"});
        }
    }
}

void FigureReporter::Finalize() {
    // Must come before the lists are joined, or the ratios would be missing from the output. It
    // appends to derived_, and the loop below adds to misses_, so Finalize is to run once per
    // reporter.
    deriveScaleRatios();
    std::vector<Figure> all = recorded();
    all.insert(all.end(), timed_.begin(), timed_.end());
    all.insert(all.end(), derived_.begin(), derived_.end());
    for (const Figure& f : all) {
        // A figure without a goal cannot miss.
        if (f.goal && !f.goal->met(f.value))
            ++misses_;
        std::string line = fmt::format("{} {} {}", f.name, shown(f), f.unit);
        if (f.goal)
            line += fmt::format("  [goal {}: {}]", goalText(f), verdict(f));
        if (!f.note.empty())
            line += fmt::format("  ({})", f.note);
        fmt::print("{}\n", line);
    }
    for (const std::string& name : failed_)
        fmt::print("{} FAILED: no figures\n", name);
    // If the file cannot be opened, written_ stays false, though the figures have already been
    // printed.
    std::ofstream csv(csvPath_, std::ios::trunc);
    if (!csv) {
        fmt::print(stderr, "cannot write {}\n", csvPath_);
        return;
    }
    csv << "figure,value,unit,goal,result,note\n";
    for (const Figure& f : all)
        csv << fmt::format("{},{:.4f},{},{},{},{}\n", f.name, f.value, csvField(f.unit),
                           goalText(f), verdict(f), csvField(f.note));
    // Flushing first brings out late write errors, such as a full disk, before success is noted.
    written_ = static_cast<bool>(csv.flush());
}

}  // namespace bench
