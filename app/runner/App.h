#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class PlayerNotices;
}

namespace halvo::app {

struct Options;
class GamePlatform;

/// Runs the game in a window and returns its exit code; builds without a window pass none.
using WindowRunner = std::function<int(const Options&, GamePlatform&)>;
/// Shows a refusal that ends a window run before its window opens (a message box), for a
/// player who started the game from a desktop icon and sees no standard error.
using WindowRefusal = std::function<void(const std::string& message)>;

/// The whole program after main(): parses `args` (without the program name), opens the
/// platform, runs the game and returns the exit code: 0 when it ran, 2 for a bad command
/// line or an unusable configuration or language file (the message names the file and the
/// problem), 1 when a folder it needs is missing. Messages go to `out` and `err`.
/// `assetsOverride` picks the assets folder (tests). Without `--headless` the game runs through
/// `windowRunner` when there is one, else headless; a data folder in use by another game is
/// then also told through `windowRefusal`, in the player's language.
int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::optional<std::string>& assetsOverride = std::nullopt,
           const WindowRunner& windowRunner = {}, const WindowRefusal& windowRefusal = {});

}  // namespace halvo::app
