#include "app/runner/App.h"

#include "app/runner/CommandLine.h"

#include <optional>
#include <string>
#include "app/runner/FolderInUseText.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/Options.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/TerminationSignals.h"

namespace halvo::app {

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::optional<std::string>& assetsOverride, const WindowRunner& windowRunner,
           const WindowRefusal& windowRefusal) {
    Options options;
    try {
        options = parseOptions(args);
    } catch (const UsageError& e) {
        err << "halvo: " << e.what() << "\n" << usageLine() << "\n";
        return kExitUsage;
    }
    if (options.help || options.version) {
        out << (options.help ? helpText() : versionText()) << std::flush;
        if (!out) {
            err << "halvo: cannot write to standard output\n";
            return kExitFailure;
        }
        return kExitOk;
    }
    // Commands that print and end run without a window in both front-ends.
    const bool saveCommand =
        options.exportSave || options.importSave || options.list || options.dumpParams;
    const bool windowed = !options.headless && !saveCommand && windowRunner;
    try {
        engine::TerminationSignals::install();
        GamePlatform platform(options, assetsOverride, &err);
        if (std::optional<std::string> refused = refusedCombination(options)) {
            err << *refused << "\n";
            return kExitUsage;
        }
        if (windowed)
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
    } catch (const engine::DataFolderInUse& e) {
        err << "halvo: " << e.what() << "\n" << std::flush;
        // Started from a desktop icon, the player sees no standard error.
        if (windowed && windowRefusal)
            windowRefusal(folderInUseText(e, assetsOverride));
        return 1;
    } catch (const engine::DataFolderError& e) {
        err << "halvo: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Whatever else goes wrong is a message and an exit code, never an abort.
        err << "halvo: the run failed: " << e.what() << "\n";
        return kExitFailure;
    }
    return 0;
}

}  // namespace halvo::app
