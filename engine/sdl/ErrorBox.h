#pragma once

#include <cstddef>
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

    /// `text` as a box shows it: spaces turned into line breaks so that no line holds more
    /// than `width` characters (a longer word stays whole; the line breaks already there
    /// stay), and narrow no-break spaces made plain no-break spaces, which every font has.
    static std::string boxText(const std::string& text, std::size_t width);
    /// Characters a line of the box holds.
    static constexpr std::size_t kLineWidth = 56;
};

}  // namespace engine
