// The benchmark harness: Google Benchmark's own flags, plus --csv=PATH for the results file
// (default bench-results.csv in the working folder).

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/FigureReporter.h"

int main(int argc, char** argv) {
    std::string csv = "bench-results.csv";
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
    return reporter.written() ? 0 : 1;
}
