#include "app/runner/App.h"

#include "app/runner/CommandLine.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/Options.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TerminationSignals.h"

namespace halvo::app {

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::optional<std::string>& assetsOverride, const WindowRunner& windowRunner) {
    Options options;
    try {
        options = parseOptions(args);
    } catch (const UsageError& e) {
        err << "halvo: " << e.what() << "\n" << usageLine() << "\n";
        return 2;
    }
    if (options.help) {
        out << usageLine() << "\n";
        return 0;
    }
    try {
        engine::TerminationSignals::install();
        GamePlatform platform(options, assetsOverride);
        const bool saveCommand = options.exportSave || options.importSave;
        if (!options.headless && !saveCommand && windowRunner)
            return windowRunner(options, platform);
        return runHeadlessCommand(options, platform, out, err);
    } catch (const engine::ConfigError& e) {
        err << "halvo: bad configuration: " << e.what() << "\n";
        return 2;
    } catch (const engine::LocalizationError& e) {
        err << "halvo: bad language table: " << e.what() << "\n";
        return 2;
    } catch (const engine::AssetsFolderError& e) {
        err << "halvo: " << e.what() << "\n";
        return 1;
    } catch (const engine::DataFolderError& e) {
        err << "halvo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace halvo::app
