#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/TextRun.h"

namespace engine {

/// Parses the rich-text tags of the game's texts into styled runs: <b>...</b>, <i>...</i> and
/// <color=NAME>, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>. Tags nest; a tag left open
/// runs to the end. Anything that is not one of these well-formed tags (an unknown tag, a bad
/// colour, a closing tag with nothing open) stays in the text as written.
class RichText {
public:
    /// The runs of `text` drawn with `base` as the colour outside colour tags.
    static TextRuns parse(std::string_view text, Color base = Color::white(), bool bold = false,
                          bool italic = false);
    /// The text with its tags removed, as a reader sees it.
    static std::string plain(std::string_view text);
    /// A colour from a name ("red", "magenta", ... case-insensitive) or from #RRGGBB / #RRGGBBAA.
    /// Returns nothing for anything else.
    static std::optional<Color> parseColor(std::string_view value);
};

}  // namespace engine
