#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A piece of text with one style, as rich-text parsing produces it. A '\n' inside the text
/// breaks the line.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color = Color::white();
    bool operator==(const TextRun&) const = default;
};

using TextRuns = std::vector<TextRun>;

}  // namespace engine
