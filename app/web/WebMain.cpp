// The browser's entry point. The page mounts the persistent data folder and packages the
// assets and fonts before main() runs (see halvo-page.js), and passes the game's usual
// command line as the module's arguments.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/Options.h"
#include "app/web/WebGame.h"

namespace {

std::unique_ptr<halvo::web::WebGame> game;

char* copyOut(const std::string& s) {
    char* out = static_cast<char*>(std::malloc(s.size() + 1));
    if (out)
        std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

void tellPage(const char* event, const std::string& text) {
    EM_ASM(
        {
            if (Module.onHalvoEvent)
                Module.onHalvoEvent(UTF8ToString($0), UTF8ToString($1));
        },
        event, text.c_str());
}

void frame() {
    static bool firstDrawn = false;
    if (!game)
        return;
    const bool running = game->frame();
    if (!firstDrawn) {
        firstDrawn = true;
        tellPage("first-frame", "");
    }
    if (!running) {
        emscripten_cancel_main_loop();
        tellPage("quit", game->text("Common/tab can be closed"));
    }
}

}  // namespace

extern "C" {

/// The browser's Back button, from the page.
EMSCRIPTEN_KEEPALIVE void halvo_press_back() {
    if (game)
        game->pressBack();
}

/// The stored save document as JSON (empty when there is none to read); the caller frees it.
EMSCRIPTEN_KEEPALIVE char* halvo_export_save() {
    return copyOut(game ? game->exportSave() : std::string());
}

/// Where a touch presses the widget named `path`, as "x,y" in CSS pixels, or "" when no
/// pressable widget has that name now; the caller frees it.
EMSCRIPTEN_KEEPALIVE char* halvo_widget_point(const char* path) {
    auto point = game ? game->widgetPoint(path) : std::nullopt;
    if (!point)
        return copyOut("");
    return copyOut(std::to_string(point->first) + "," + std::to_string(point->second));
}

}  // extern "C"

int main(int argc, char** argv) {
    halvo::app::Options options;
    try {
        options = halvo::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        game = std::make_unique<halvo::web::WebGame>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "halvo: %s\n", e.what());
        tellPage("failed", e.what());
        return 1;
    }
    tellPage("started", "");
    // The browser calls us once per displayed frame; main returns and the page lives on.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
