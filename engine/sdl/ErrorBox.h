#pragma once

#include <string>

namespace engine {

/// A modal message box with one button, for a refusal that ends the game before (or without)
/// its window: a player who started the game from a desktop icon sees no standard error.
class ErrorBox {
public:
    /// Shows `text` under `title` and waits until the player closes the box. May be called
    /// before SDL is initialised. False when the system can show no box (no display, or a
    /// video driver without boxes); the caller has written the text to standard error already.
    static bool show(const std::string& title, const std::string& text);
};

}  // namespace engine
