#include "game/persistence/DESEncryption.h"

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "game/persistence/SaveKeys.h"

namespace Halvo {
namespace {

namespace crypto = engine::crypto;
constexpr std::size_t kBlock = 8;

crypto::Bytes keyFor(std::string_view password, const crypto::Bytes& iv) {
    // A text written lately by this process (the cloud's copy read back) has a known key.
    if (std::optional<crypto::Bytes> known = SaveKeys::knownKey(password, iv))
        return std::move(*known);
    return crypto::pbkdf2HmacSha1(password, iv, DESEncryption::Iterations, kBlock);
}

bool failed(std::string& plainText, std::string_view why) {
    plainText.clear();
    engine::Log::warning(" DESEncryption: cannot decrypt ({})", why);
    return false;
}

}  // namespace

std::string DESEncryption::Encrypt(std::string_view plainText, std::string_view password) const {
    if (password.empty())
        throw ArgumentMissingError("password");
    if (!crypto::isValidUtf8(plainText)) {
        throw std::invalid_argument("plainText is not valid UTF-8");
    }
    IvAndKey pair = SaveKeys::take(password);
    crypto::Bytes plain(plainText.begin(), plainText.end());
    auto cipher = crypto::desCbcEncrypt(pair.key, pair.iv, plain);
    if (!cipher)
        throw crypto::CryptoError("DES encryption failed");
    crypto::Bytes stored = std::move(pair.iv);
    stored.insert(stored.end(), cipher->begin(), cipher->end());
    return crypto::base64Encode(stored);
}

bool DESEncryption::TryDecrypt(std::string_view cipherText, std::string_view password,
                               std::string& plainText) const {
    plainText.clear();
    if (cipherText.empty() || password.empty())
        return false;
    auto bytes = crypto::base64Decode(cipherText);
    if (!bytes)
        return failed(plainText, "not Base64");
    // The IV and at least one padded block.
    if (bytes->size() < 2 * kBlock)
        return failed(plainText, "too short");
    crypto::Bytes iv(bytes->begin(), bytes->begin() + kBlock);
    crypto::Bytes body(bytes->begin() + kBlock, bytes->end());
    std::optional<crypto::Bytes> plain;
    try {
        plain = crypto::desCbcDecrypt(keyFor(password, iv), iv, body);
    } catch (const crypto::CryptoError& e) {
        return failed(plainText, e.what());
    }
    if (!plain)
        return failed(plainText, "wrong password or damaged text");
    std::string text(plain->begin(), plain->end());
    if (!crypto::isValidUtf8(text))
        return failed(plainText, "not UTF-8 text");
    plainText = std::move(text);
    return true;
}

}  // namespace Halvo
