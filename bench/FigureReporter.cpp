#include "bench/FigureReporter.h"

#include <fmt/format.h>

#include <cmath>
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

// Counts as whole numbers, measurements to three decimals.
std::string shown(const Figure& f) {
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

// Quotes a CSV field when it holds a separator or a quote.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}
}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        if (run.counters.count(kRecordsOwnFigures))
            continue;
        timed_.push_back({run.benchmark_name(),
                          toMicroseconds(run.GetAdjustedRealTime(), run.time_unit), "us per frame",
                          std::nullopt, fmt::format("{} iterations", run.iterations)});
    }
}

void FigureReporter::deriveScaleRatios() {
    // How the cost grows from the smallest board to the largest, and what the engine adds to
    // Box2D's own work at each size, on the game's board and under a crowd of flyers.
    for (const char* side : {"engine", "box2d", "crowd-engine", "crowd-box2d"}) {
        const Figure* small = find(timed_, fmt::format("scale/{}/50", side));
        const Figure* large = find(timed_, fmt::format("scale/{}/400", side));
        if (small && large && small->value > 0) {
            Figure ratio{fmt::format("scale/{}/ratio_400_50", side), large->value / small->value,
                         "ratio", std::nullopt, "frame time at 400 elements over 50"};
            if (std::string(side) == "engine")
                ratio.goal = Goal::atMost(10);
            derived_.push_back(ratio);
        }
    }
    for (const char* load : {"", "crowd-"}) {
        for (int n : {50, 100, 200, 400}) {
            const Figure* e = find(timed_, fmt::format("scale/{}engine/{}", load, n));
            const Figure* b = find(timed_, fmt::format("scale/{}box2d/{}", load, n));
            if (e && b && b->value > 0)
                derived_.push_back({fmt::format("scale/{}engine_over_box2d/{}", load, n),
                                    e->value / b->value, "ratio", std::nullopt,
                                    "engine frame over the bare Box2D step"});
        }
    }
}

void FigureReporter::Finalize() {
    deriveScaleRatios();
    std::vector<Figure> all = recorded();
    all.insert(all.end(), timed_.begin(), timed_.end());
    all.insert(all.end(), derived_.begin(), derived_.end());
    for (const Figure& f : all) {
        std::string line = fmt::format("{} {} {}", f.name, shown(f), f.unit);
        if (f.goal)
            line += fmt::format("  [goal {}: {}]", goalText(f), verdict(f));
        if (!f.note.empty())
            line += fmt::format("  ({})", f.note);
        fmt::print("{}\n", line);
    }
    std::ofstream csv(csvPath_, std::ios::trunc);
    if (!csv) {
        fmt::print(stderr, "cannot write {}\n", csvPath_);
        return;
    }
    csv << "figure,value,unit,goal,result,note\n";
    for (const Figure& f : all)
        csv << fmt::format("{},{:.4f},{},{},{},{}\n", f.name, f.value, csvField(f.unit),
                           goalText(f), verdict(f), csvField(f.note));
    written_ = static_cast<bool>(csv.flush());
}

}  // namespace bench
