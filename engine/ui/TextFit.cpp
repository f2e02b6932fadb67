#include "engine/ui/TextFit.h"

#include <algorithm>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

using utf8::characters;

std::vector<std::string_view> split(std::string_view s, char at) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        std::size_t end = s.find(at, start);
        // Adjacent or trailing separators yield empty pieces, so blank lines still count in
        // size().
        out.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return out;
        start = end + 1;
    }
}

}  // namespace

Vec2 TextFit::size(std::string_view richText, float fontSize, bool bold) {
    const float advance = (bold ? kBoldAdvance : kAdvance) * fontSize;
    // Kept in a local because split() returns views into it.
    const std::string plain = RichText::plain(richText);
    std::size_t widest = 0, lines = 0;
    for (std::string_view line : split(plain, '\n')) {
        widest = std::max(widest, characters(line));
        ++lines;
    }
    return {static_cast<float>(widest) * advance,
            static_cast<float>(lines) * kLineHeight * fontSize};
}

std::string TextFit::wrap(std::string_view richText, float fontSize, float width, bool bold) {
    const float advance = (bold ? kBoldAdvance : kAdvance) * fontSize;
    std::string out;
    bool firstLine = true;
    for (std::string_view line : split(richText, '\n')) {
        if (!firstLine)
            out += '\n';
        firstLine = false;
        float used = 0;
        bool lineStart = true;
        for (std::string_view word : split(line, ' ')) {
            // Tags hold no spaces here, so each word carries its tags whole.
            const float w = static_cast<float>(characters(RichText::plain(word))) * advance;
            // At size 10 a regular character takes 6: in width 45, "one two" uses 42, and "three"
            // would bring it to 42 + 6 + 30 = 78, so it starts a new line. The lineStart test
            // keeps an overlong word from leaving an empty line before it.
            if (!lineStart && used + advance + w > width) {
                out += '\n';
                used = 0;
                lineStart = true;
            }
            if (!lineStart) {
                out += ' ';
                used += advance;
            }
            out += word;
            used += w;
            lineStart = false;
        }
    }
    return out;
}

}  // namespace engine
