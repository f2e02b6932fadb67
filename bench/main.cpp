// The benchmark harness: Google Benchmark's own flags, plus --csv=PATH for the results file
// (default results-<machine name>.csv in the working folder). Exits 1 when a figure misses its
// goal, a scenario fails or the results file cannot be written. The flags of ChildRuns.h run one
// part of it in a process of its own, for the scenarios that measure a whole process.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/ChildRuns.h"
#include "bench/FigureReporter.h"

namespace {
std::string machineName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "unknown";
    return name;
}
}  // namespace

int main(int argc, char** argv) {
    if (auto code = bench::runChildPart(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;
    std::string csv = "results-" + machineName() + ".csv";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.rfind("--csv=", 0) == 0) {
            csv = std::string(arg.substr(6));
            continue;
        }
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    bench::FigureReporter reporter(csv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.written() && reporter.allMet() ? 0 : 1;
}
