#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/runner/Options.h"

namespace halvo::web {

/// The game in the browser: booted as every front-end boots it (app::bootGame), drawn as the
/// window draws it, and driven by the browser's frames instead of a loop of its own, since a
/// page's frame must never block. Built once by main() and kept for the page's life.
class WebGame {
public:
    /// Opens the canvas's window on the packaged assets and the persistent data folder
    /// named in `options`, and loads the first scene. Throws what the window and the
    /// platform throw (engine::WindowError, engine::FontError, engine::ConfigError, ...).
    explicit WebGame(const app::Options& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// One browser frame: events, the engine's tick, drawing. False once the game has quit
    /// (everything pending is then written and stored).
    bool frame();
    /// The browser's Back button: the game's back key.
    void pressBack();
    /// The player's save document as the data folder holds it (JSON), for the page.
    std::string exportSave();
    /// Where a touch presses the active widget named `path` (as input scripts name widgets),
    /// in the page's CSS pixels from its top left; nothing while no pressable widget matches.
    /// Lets a test in the browser touch what a player would, by name.
    std::optional<std::pair<float, float>> widgetPoint(const std::string& path) const;
    /// The player's language's text for `key` (the page's own messages).
    std::string text(const std::string& key) const;

private:
    void end(int code);
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace halvo::web
