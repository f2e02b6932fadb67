#include "protocol/RequestCheck.h"

#include "engine/platform/Crypto.h"

namespace halvo_protocol {

std::string asciiMd5(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (unsigned char byte : text) {
        if (byte < 0x80)
            ascii.push_back(static_cast<char>(byte));
        else if ((byte & 0xC0) != 0x80)
            ascii.push_back('?');  // the first byte of a character outside ASCII
    }
    return engine::crypto::hexLower(engine::crypto::md5(ascii));
}

std::string checkValue(std::string_view product, std::string_view version,
                       std::string_view timestamp, std::string_view salt) {
    std::string joined;
    joined.reserve(product.size() + version.size() + timestamp.size() + salt.size());
    joined.append(product).append(version).append(timestamp).append(salt);
    return asciiMd5(joined);
}

}  // namespace halvo_protocol
