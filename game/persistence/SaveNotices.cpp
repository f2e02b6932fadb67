#include "game/persistence/SaveNotices.h"

#include <iostream>

#include "engine/platform/PlayerNotices.h"
#include "engine/scene/Engine.h"
#include "game/persistence/ICloudSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

void quitGame() {
    if (auto* engine = engine::Engine::current())
        engine->requestQuit(0);
}

// The dialog is narrow: a folder path (standard error has it whole) gives way to the file's
// name alone.
std::string withFileNamesOnly(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool pathStarts =
            text[i] == '/' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '(');
        if (!pathStarts) {
            out += text[i++];
            continue;
        }
        std::size_t end = text.find_first_of(" ;)", i);
        if (end == std::string::npos)
            end = text.size();
        // A path at the end of a sentence keeps its full stop.
        if (end > i && text[end - 1] == '.' && (end == text.size() || text[end] == ' '))
            --end;
        const std::string path = text.substr(i, end - i);
        out += path.substr(path.find_last_of('/') + 1);
        i = end;
    }
    return out;
}

}  // namespace

void SaveNotices::tell(const std::string& message) {
    tell(message, message);
}

void SaveNotices::tell(const std::string& onScreen, const std::string& onStandardError) {
    std::cerr << "halvo: " << onStandardError << '\n';
    if (IDialogs* dialogs = Service<IDialogs>())
        dialogs->Information(onScreen, "", "");
}

void SaveNotices::showDeviceNotices(engine::Engine& engine) {
    auto* notices = engine.service<engine::PlayerNotices>();
    if (!notices || notices->pending() == 0)
        return;
    for (engine::PlayerNotice& notice : notices->take()) {
        std::string text = withFileNamesOnly(notice.text);
        if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
        if (IDialogs* dialogs = Service<IDialogs>())
            dialogs->Information(text + ".", "", "");
    }
}

void SaveNotices::moreAdvancedSaveLoaded() {
    const std::string name =
        SaveManager::CloudSaveSystem ? SaveManager::CloudSaveSystem->UserName() : std::string();
    tell("A more advanced Save Game has been loaded from the Cloud for this player (" + name +
         ").");
    if (SaveManager::goToMainMenu)
        SaveManager::goToMainMenu();
}

void SaveNotices::userChanged() {
    const std::string question =
        "The User has changed: the game must and will close. Please restart it then.";
    IDialogs* dialogs = Service<IDialogs>();
    if (!dialogs) {
        std::cerr << "halvo: " << question << '\n';
        quitGame();
        return;
    }
    dialogs->Confirm(question, quitGame, quitGame);
}

}  // namespace Halvo
