#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// `text` made safe to repeat in a message for a terminal: in single quotes, with control
/// characters, quotes, backslashes and bytes that are not UTF-8 written as escapes (\n, \',
/// \\, \xNN), and shortened to its first `limit` characters followed by "..." and the whole
/// length, so a huge line never floods the screen.
std::string quotedForMessage(std::string_view text, std::size_t limit = 40);

}  // namespace engine
