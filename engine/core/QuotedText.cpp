#include "engine/core/QuotedText.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `s` (2 to 4), or 0.
std::size_t utf8Sequence(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    unsigned code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lowest || code > 0x10FFFF || surrogate ? 0 : length;
}

void appendEscaped(char c, std::string& out) {
    switch (c) {
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\'':
            out += "\\'";
            return;
        case '\\':
            out += "\\\\";
            return;
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
        out += fmt::format("\\x{:02X}", byte);
    else
        out += c;
}

}  // namespace

std::string quotedForMessage(std::string_view text, std::size_t limit) {
    std::string out = "'";
    std::size_t shown = 0;
    std::size_t i = 0;
    for (; i < text.size() && shown < limit; ++shown) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            appendEscaped(text[i], out);
            ++i;
            continue;
        }
        if (std::size_t n = utf8Sequence(text.substr(i)); n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        out += fmt::format("\\x{:02X}", byte);
        ++i;
    }
    out += '\'';
    if (i < text.size())
        out += fmt::format("... ({} bytes in all)", text.size());
    return out;
}

}  // namespace engine
