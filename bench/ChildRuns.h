#pragma once

// The parts of the harness that run in a fresh process of their own (under callgrind, or to
// see one run's memory alone). main() calls them for their flags, before Google Benchmark.

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// `--play-match=FRAMES`: the benchmark match for FRAMES frames, nothing measured.
constexpr const char* kPlayMatchFlag = "--play-match=";
/// `--memory-run=SECONDS`: the benchmark match again and again for SECONDS of game time,
/// printing the resident memory after every game minute and the peak at the end.
constexpr const char* kMemoryRunFlag = "--memory-run=";
/// `--autoplay-run=SECONDS`: the same with matches of the first Basic stage played by the
/// runner's built-in player, one after the other.
constexpr const char* kAutoplayRunFlag = "--autoplay-run=";

/// `--scale-steps=SIDE,LOAD,COUNT`: the scale scenario's scene of COUNT elements (SIDE
/// `engine` or `box2d`, LOAD `board` or `crowd`), warmed up, then kCountedScaleSteps steps
/// inside countScaleSteps, the function a callgrind run counts.
constexpr const char* kScaleStepsFlag = "--scale-steps=";
constexpr int kCountedScaleSteps = 300;

/// Runs the child part that `args` names and returns its exit code; none when it names none.
std::optional<int> runChildPart(const std::vector<std::string>& args);

}  // namespace bench
