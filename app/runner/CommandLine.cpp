#include "app/runner/CommandLine.h"

#include "app/runner/BenchmarkRun.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/HeadlessRunner.h"
#include "app/runner/MatchRunner.h"
#include "app/runner/Options.h"
#include "app/runner/SaveExchange.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/scene/Engine.h"

namespace halvo::app {
namespace {

// The flags that only mean something for a match.
const char* matchFlagWithoutMode(const Options& o) {
    // Only the first flag found is named: with both --report and --stage given, the message speaks
    // of --report.
    if (o.dumpParams)
        return "--dump-params";
    if (o.report)
        return "--report";
    if (o.reportFile)
        return "--report-file";
    if (o.traceFile)
        return "--trace";
    if (o.autoplay)
        return "--autoplay";
    if (o.stage)
        return "--stage";
    return nullptr;
}

}  // namespace

std::optional<std::string> refusedCombination(const Options& options) {
    if (const char* flag = benchmarkConflict(options))
        return benchmarkConflictMessage(flag) + "\n" + usageLine();
    // The benchmark writes its own report; its other match flags were refused above.
    if (!options.mode && !options.benchmark) {
        if (const char* flag = matchFlagWithoutMode(options))
            return std::string("halvo: ") + flag + " needs --mode NAME\n" + usageLine();
    }
    if (options.inputFile && options.autoplay)
        return "halvo: give --input or --autoplay, not both";
    return std::nullopt;
}

int runHeadlessCommand(const Options& options, GamePlatform& platform, std::ostream& out,
                       std::ostream& err) {
    if (options.list)
        return listCatalogue(*options.list, options.day, platform, out, err);
    if (options.exportSave)
        return exportSave(*options.exportSave, platform, out, err);
    if (options.importSave)
        return importSave(*options.importSave, platform, err);
    if (options.benchmark)
        return runBenchmarkHeadless(options, platform, out, err);
    if (options.mode)
        return runMatch(options, platform, out, err);
    return runGameHeadless(options, platform, out, err);
}

}  // namespace halvo::app
