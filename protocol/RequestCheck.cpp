#include "protocol/RequestCheck.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Crypto.h"

namespace halvo_protocol {

std::string asciiMd5(std::string_view text) {
    return engine::crypto::hexLower(engine::crypto::md5(engine::utf8::asciiOrQuestionMarks(text)));
}

std::string checkValue(std::string_view product, std::string_view version,
                       std::string_view timestamp, std::string_view salt) {
    std::string joined;
    joined.reserve(product.size() + version.size() + timestamp.size() + salt.size());
    joined.append(product).append(version).append(timestamp).append(salt);
    return asciiMd5(joined);
}

}  // namespace halvo_protocol
