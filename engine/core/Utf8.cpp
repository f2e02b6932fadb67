#include "engine/core/Utf8.h"

namespace engine::utf8 {

std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += startsCharacter(static_cast<unsigned char>(c)) ? 1 : 0;
    return n;
}

std::string asciiOrQuestionMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out.push_back(c);
        else if (startsCharacter(byte))
            out.push_back('?');
    }
    return out;
}

}  // namespace engine::utf8
