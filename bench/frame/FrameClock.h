#pragma once

// The clocks of a drawn frame, shared by the window frame benchmark and its bare SDL anchor:
// the wall time of the whole frame (update, draw, present) and the CPU time of the whole
// process (its driver threads included) over the same span.
#include <time.h>

#include <algorithm>
#include <vector>

namespace bench {

/// Frames drawn before any is counted: textures and caches fill, the window settles.
constexpr int kFrameWarmUp = 60;
/// A frame longer than this misses a 60 Hz display's refresh.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct FrameFigures {
    double wallMedian = 0, wallP99 = 0;
    double overBudgetShare = 0;  // of the frames, 0 to 1
    double cpuMedian = 0, cpuP99 = 0;
};

class FrameClock {
public:
    void begin() {
        wall0_ = now(CLOCK_MONOTONIC);
        cpu0_ = now(CLOCK_PROCESS_CPUTIME_ID);
    }
    void end() {
        wall_.push_back(now(CLOCK_MONOTONIC) - wall0_);
        cpu_.push_back(now(CLOCK_PROCESS_CPUTIME_ID) - cpu0_);
    }
    FrameFigures figures() const {
        FrameFigures f;
        if (wall_.empty())
            return f;
        std::vector<double> wall = wall_, cpu = cpu_;
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        f.wallMedian = wall[wall.size() / 2];
        f.wallP99 = wall[p99Index(wall.size())];
        f.cpuMedian = cpu[cpu.size() / 2];
        f.cpuP99 = cpu[p99Index(cpu.size())];
        const auto over =
            std::count_if(wall.begin(), wall.end(), [](double ms) { return ms > kFrameBudgetMs; });
        f.overBudgetShare = static_cast<double>(over) / static_cast<double>(wall.size());
        return f;
    }

private:
    static double now(clockid_t clock) {
        timespec ts{};
        clock_gettime(clock, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    }
    static std::size_t p99Index(std::size_t n) {
        return static_cast<std::size_t>(static_cast<double>(n - 1) * 0.99);
    }
    double wall0_ = 0, cpu0_ = 0;
    std::vector<double> wall_, cpu_;
};

}  // namespace bench
