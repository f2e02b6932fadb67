#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// How much room an interface text takes, estimated without a font (headless has none): every
/// character gets the average advance of the window's sans-serif face, a bold one a little
/// more, and every line the face's line height. The estimate leans wide, so a text that fits
/// by it fits on screen. Sizes are in the units of `fontSize` (canvas units for UiText).
struct TextFit {
    /// Average advance of one character, in font sizes.
    static constexpr float kAdvance = 0.6f;
    static constexpr float kBoldAdvance = 0.66f;
    /// Distance between two lines, in font sizes.
    static constexpr float kLineHeight = 1.17f;

    /// Width of the widest line and height of all lines of the text as read (tags removed).
    static Vec2 size(std::string_view richText, float fontSize, bool bold = false);
    /// The text with spaces between words turned into line breaks so that no line is wider
    /// than `width`. A word wider than that stays whole on a line of its own; the line breaks
    /// already in the text stay, and tags are kept as written.
    static std::string wrap(std::string_view richText, float fontSize, float width,
                            bool bold = false);
};

}  // namespace engine
