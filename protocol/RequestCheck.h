#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvo_protocol {

/// The largest request body the server takes by default ("maxBodyBytes"); the game keeps
/// every form it sends within it.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

/// Lower-case hexadecimal MD5 of `text` with every character outside ASCII counted as one
/// '?', as an ASCII encoder writes it (the bytes of a malformed sequence count as one too).
std::string asciiMd5(std::string_view text);

/// The check value "ck" of a request: asciiMd5 of product + version + timestamp + salt,
/// where `timestamp` is the decimal text the request carries. Clients in the field compute
/// it this way: it must never change.
std::string checkValue(std::string_view product, std::string_view version,
                       std::string_view timestamp, std::string_view salt);

}  // namespace halvo_protocol
