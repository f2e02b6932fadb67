#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace Halvo {

/// What the save manager must tell the player: in the information dialog and on standard
/// error, in every build.
struct SaveNotices {
    /// Tells the player something about their save (dialog and standard error).
    static void tell(const std::string& message);
    /// The same with a short text for the dialog and the whole story for standard error.
    static void tell(const std::string& onScreen, const std::string& onStandardError);
    /// A document from the cloud (or another account's) replaced the progress in memory; the
    /// game returns to the main menu.
    static void moreAdvancedSaveLoaded();
    /// Opens the dialog for each notice the device's storage left for the player in the
    /// engine's PlayerNotices (they are on standard error already). Once a frame.
    static void showDeviceNotices(engine::Engine& engine);
    /// The signed-in user changed and nothing could be loaded for them: the game must close.
    static void userChanged();
};

}  // namespace Halvo
