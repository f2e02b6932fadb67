// What both builds of SaveKeys share: how a pair is made.
#include "game/persistence/DESEncryption.h"
#include "game/persistence/SaveKeys.h"

namespace Halvo {

IvAndKey SaveKeys::derive(std::string_view password) {
    constexpr std::size_t kBlock = 8;  // DES: the IV and the key are one block each
    IvAndKey pair;
    pair.iv = engine::crypto::randomBytes(kBlock);
    pair.key = engine::crypto::pbkdf2HmacSha1(password, pair.iv, DESEncryption::Iterations, kBlock);
    return pair;
}

}  // namespace Halvo
