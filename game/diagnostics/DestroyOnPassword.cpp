#include "game/diagnostics/DestroyOnPassword.h"

#include <openssl/crypto.h>

#include "engine/platform/Crypto.h"
#include "engine/scene/Engine.h"

namespace Halvo {

bool DestroyOnPassword::Matches(const std::string& input, const std::string& salt,
                                const std::string& hash) {
    const auto saltBytes = engine::crypto::base64Decode(salt);
    if (!saltBytes || saltBytes->empty())
        return false;
    const std::string derived = engine::crypto::base64Encode(
        engine::crypto::pbkdf2HmacSha1(input, *saltBytes, kIterations, kHashBytes));
    // Compared in constant time, so the time taken says nothing about how close a guess was.
    return derived.size() == hash.size() &&
           CRYPTO_memcmp(derived.data(), hash.data(), derived.size()) == 0;
}

void DestroyOnPassword::Unlock(const std::string& input) {
    if (Matches(input, salt, hash))
        engine().destroy(&gameObject());
}

}  // namespace Halvo
