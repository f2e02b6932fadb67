/*
 * Picks a child job from the command line, runs it to the end and prints its result as plain lines
 * on standard output. The match jobs tick a MatchSession for a fixed number of frames, and the
 * memory jobs also sample the process as they go. The scale job steps a scene built on the engine
 * or on Box2D alone. Time here is counted in frames of 1/60 s, not read from a clock.
 */
#include "bench/ChildRuns.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "bench/MatchSession.h"
#include "bench/ScaleScene.h"

namespace bench {

namespace {
constexpr int kFramesPerMinute = 60 * 60;

int playMatch(long frames) {
    MatchSession session("Benchmark", kMatchSeed, false);
    for (long f = 0; f < frames; ++f)
        session.frame();
    std::printf("played %ld frames\n", frames);
    return 0;
}

long residentKb() {
    // statm counts in pages, and its second field is the resident set. With 4096-byte pages, 5000
    // pages give 5000 * 4 = 20000 KB.
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the allocator has handed out and not had back: the live heap, whatever RSS says.
long heapKb() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

long peakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The prefix is 6 characters long; stol skips the blanks after it and stops at the unit.
        // Without such a line the result is 0.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// A new match starts whenever the last one has left the gameplay scene, as a player pressing
// play again would, so the whole run keeps a board in play.
int memoryRun(long seconds, const char* mode, bool autoplay) {
    MatchSession session(mode, kMatchSeed, autoplay);
    int matches = 1;
    // 150 seconds make 9000 frames, so samples are printed at frames 3600 and 7200 and the last
    // half minute shows only in the peak.
    const long frames = seconds * 60;
    std::printf("minute 0 rss_kb %ld heap_kb %ld\n", residentKb(), heapKb());
    for (long f = 1; f <= frames; ++f) {
        session.frame();
        if (!session.inMatch()) {
            session.playAgain();
            ++matches;
        }
        if (f % kFramesPerMinute == 0)
            std::printf("minute %ld rss_kb %ld heap_kb %ld\n", f / kFramesPerMinute, residentKb(),
                        heapKb());
    }
    std::printf("matches %d\npeak_kb %ld\n", matches, peakKb());
    return 0;
}

// Not inlined, so that callgrind can count the instructions inside it alone.
template <typename Scene, void (Scene::*Step)()>
[[gnu::noinline]] void countScaleSteps(Scene& scene) {
    for (int i = 0; i < kCountedScaleSteps; ++i)
        (scene.*Step)();
}

// "engine,crowd,200" gives 200 elements on the engine with bouncing flyers. Any load other than
// "crowd" means landing flyers, and any side other than "engine" means Box2D alone.
int scaleSteps(const std::string& spec) {
    std::istringstream in(spec);
    std::string side, load, count;
    std::getline(in, side, ',');
    std::getline(in, load, ',');
    std::getline(in, count, ',');
    const Flyers flyers = load == "crowd" ? Flyers::Bounce : Flyers::Land;
    const int n = std::stoi(count);
    if (side == "engine") {
        EngineScale scene(n, flyers);
        // The warm-up runs outside countScaleSteps, so its instructions stay out of the count.
        for (int i = 0; i < kScaleWarmUpSteps; ++i)
            scene.frame();
        countScaleSteps<EngineScale, &EngineScale::frame>(scene);
    } else {
        RawScale scene(n, flyers);
        for (int i = 0; i < kScaleWarmUpSteps; ++i)
            scene.step();
        countScaleSteps<RawScale, &RawScale::step>(scene);
    }
    std::printf("counted %d steps\n", kCountedScaleSteps);
    return 0;
}

// rfind from position 0 can match only at the start, which makes it a prefix test. stol throws
// when no number follows the flag.
std::optional<long> flagValue(const std::string& arg, const char* flag) {
    const std::string prefix(flag);
    if (arg.rfind(prefix, 0) != 0)
        return std::nullopt;
    return std::stol(arg.substr(prefix.size()));
}
}  // namespace

// The first argument that names a job decides, and later ones are not looked at.
std::optional<int> runChildPart(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.rfind(kScaleStepsFlag, 0) == 0)
            return scaleSteps(arg.substr(std::string(kScaleStepsFlag).size()));
        if (auto frames = flagValue(arg, kPlayMatchFlag))
            return playMatch(*frames);
        if (auto seconds = flagValue(arg, kMemoryRunFlag))
            return memoryRun(*seconds, "Benchmark", false);
        if (auto seconds = flagValue(arg, kAutoplayRunFlag))
            return memoryRun(*seconds, "BasicSA", true);
    }
    return std::nullopt;
}

}  // namespace bench
