/*
 * Turns tagged text into runs of uniform style. The parser scans for '<', readTag classifies what
 * lies between the brackets, and RunBuilder holds the current style, receiving the pending plain
 * text before each recognised tag changes it. Unknown tags and closing tags with nothing open stay
 * in the pending stretch and come out with a later flush. The plain text version joins the runs of
 * the same parser, so both agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    unsigned rgba;
};

// The array size must match the number of entries: a spare slot would hold a null name, and
// parseColor builds a string_view from each name it tries.
constexpr std::array<NamedColor, 22> kNamed{{
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},     {"blue", 0x0000FFFF},
    {"brown", 0xA52A2AFF},   {"cyan", 0x00FFFFFF},      {"darkblue", 0x0000A0FF},
    {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},     {"grey", 0x808080FF},
    {"gray", 0x808080FF},    {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},    {"navy", 0x000080FF},
    {"olive", 0x808000FF},   {"orange", 0xFFA500FF},    {"purple", 0x800080FF},
    {"red", 0xFF0000FF},     {"silver", 0xC0C0C0FF},    {"white", 0xFFFFFFFF},
    {"yellow", 0xFFFF00FF},
}};

// Unpacks red from the highest byte down to alpha in the lowest: 0xFFA500FF gives about (1, 0.647,
// 0, 1).
Color fromRgba(unsigned v) {
    return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
            (v & 0xFF) / 255.0f};
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The casts are needed because std::tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

enum class TagKind { None, Bold, Italic, ColorOpen, EndBold, EndItalic, EndColor };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
};

// Tag names match exactly, without case folding or trimming, so "B" or "b " yields None and stays
// as text.
Tag readTag(std::string_view body) {
    if (body == "b")
        return {TagKind::Bold, {}};
    if (body == "i")
        return {TagKind::Italic, {}};
    if (body == "/b")
        return {TagKind::EndBold, {}};
    if (body == "/i")
        return {TagKind::EndItalic, {}};
    if (body == "/color")
        return {TagKind::EndColor, {}};
    constexpr std::string_view prefix = "color=";
    if (body.substr(0, prefix.size()) == prefix) {
        std::string_view value = body.substr(prefix.size());
        // The length check keeps a lone quote from counting as both opener and closer. A quoted
        // value of five characters keeps the middle three.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        if (auto c = RichText::parseColor(value))
            return {TagKind::ColorOpen, *c};
    }
    return {};
}

class RunBuilder {
public:
    RunBuilder(Color base, bool bold, bool italic) : base_(base), bold_(bold), italic_(italic) {}

    void text(std::string_view s) {
        if (s.empty())
            return;
        // The innermost open colour wins; the base colour applies only while no colour tag is
        // open.
        TextRun style{"", bold_ > 0, italic_ > 0, colors_.empty() ? base_ : colors_.back()};
        // Joining equal styles keeps an unmatched closing tag in one run with the words before it.
        if (!runs_.empty() && runs_.back().bold == style.bold &&
            runs_.back().italic == style.italic && runs_.back().color == style.color) {
            runs_.back().text.append(s);
            return;
        }
        style.text = std::string(s);
        runs_.push_back(std::move(style));
    }

    // Applies a tag; false when it has nothing to close and must stay as text.
    bool apply(const Tag& t) {
        switch (t.kind) {
            case TagKind::Bold:
                ++bold_;
                return true;
            case TagKind::Italic:
                ++italic_;
                return true;
            case TagKind::ColorOpen:
                colors_.push_back(t.color);
                return true;
            case TagKind::EndBold:
                return closeCount(bold_, boldOpened_);
            case TagKind::EndItalic:
                return closeCount(italic_, italicOpened_);
            case TagKind::EndColor:
                if (colors_.empty())
                    return false;
                colors_.pop_back();
                return true;
            case TagKind::None:
                return false;
        }
        return false;
    }

    TextRuns take() { return std::move(runs_); }
    // Must run before the first tag is applied. With a bold base the count starts at 1, an opening
    // tag takes it to 2 and its closing tag back to 1; a further closing tag is refused.
    void noteBase() {
        boldOpened_ = bold_;
        italicOpened_ = italic_;
    }

private:
    // A closing tag may only undo what tags opened, never the base style.
    static bool closeCount(int& count, int base) {
        if (count <= base)
            return false;
        --count;
        return true;
    }

    Color base_;
    int bold_, italic_;
    int boldOpened_ = 0, italicOpened_ = 0;
    std::vector<Color> colors_;
    TextRuns runs_;
};

}  // namespace

std::optional<Color> RichText::parseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        unsigned v = 0;
        for (char ch : hex) {
            if (!std::isxdigit(static_cast<unsigned char>(ch)))
                return std::nullopt;
            // Letters map through their distance from 'a', so 'F' gives 5 + 10 = 15. Eight digits
            // fill 32 bits, so the length check above also rules out overflow.
            v = v * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(ch))
                                                   ? ch - '0'
                                                   : std::tolower(ch) - 'a' + 10);
        }
        // Six digits carry no alpha, so full opacity is appended: #FF8000 becomes 0xFF8000FF.
        if (hex.size() == 6)
            v = (v << 8) | 0xFF;
        return fromRgba(v);
    }
    for (const auto& n : kNamed) {
        if (equalsNoCase(value, n.name))
            return fromRgba(n.rgba);
    }
    return std::nullopt;
}

TextRuns RichText::parse(std::string_view text, Color base, bool bold, bool italic) {
    RunBuilder out(base, bold ? 1 : 0, italic ? 1 : 0);
    out.noteBase();
    // Here i is the scan position and plainStart the first character not yet given to the builder;
    // unknown tags move only i.
    std::size_t i = 0, plainStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // With no '>' left, no later tag can be complete; the final flush emits the rest.
        if (close == std::string_view::npos)
            break;
        std::size_t nextOpen = text.find('<', i + 1);
        if (nextOpen < close) {  // "a < b <b>": the first '<' is plain text
            i = nextOpen;
            continue;
        }
        Tag tag = readTag(text.substr(i + 1, close - i - 1));
        std::string_view before = text.substr(plainStart, i - plainStart);
        if (tag.kind != TagKind::None) {
            // Flushed before the tag is applied, so these characters keep the style in force ahead
            // of it.
            out.text(before);
            if (out.apply(tag)) {
                plainStart = close + 1;
            } else {
                plainStart = i;  // an unmatched closing tag stays visible
            }
        }
        i = close + 1;
    }
    // When the text ends with an applied tag, plainStart equals its size; substr then gives an
    // empty view and no run is added.
    out.text(text.substr(plainStart));
    return out.take();
}

std::string RichText::plain(std::string_view text) {
    std::string out;
    for (const auto& run : parse(text))
        out += run.text;
    return out;
}

}  // namespace engine
