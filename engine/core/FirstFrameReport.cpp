#include "engine/core/FirstFrameReport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

// Taken while the program's globals are set up, before main: the nearest point to the start
// of the process that the program itself can see.
const Clock::time_point gLoaded = Clock::now();
bool gReported = false;

bool switchedOn() {
    const char* value = std::getenv("HALVO_REPORT_FIRST_FRAME");
    return value && std::strcmp(value, "1") == 0;
}
}  // namespace

void reportFirstFrame() {
    if (gReported)
        return;
    gReported = true;
    if (!switchedOn())
        return;
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - gLoaded;
    std::fprintf(stderr, "halvo: first frame after %.2f ms\n", elapsed.count());
    std::fflush(stderr);
}

}  // namespace engine
