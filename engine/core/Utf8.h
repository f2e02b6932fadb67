#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// Whether `byte` starts a character (any byte but a UTF-8 continuation byte 10xxxxxx).
constexpr bool startsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The number of characters in the UTF-8 text `text`, as a reader counts them: continuation
/// bytes belong to the character before them.
std::size_t characters(std::string_view text);

/// `text` with every character outside ASCII written as one '?', as an ASCII encoder does.
std::string asciiOrQuestionMarks(std::string_view text);

}  // namespace engine::utf8
