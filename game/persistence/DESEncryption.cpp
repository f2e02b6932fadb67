#include "game/persistence/DESEncryption.h"

#include <deque>
#include <mutex>
#include <string>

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

// The last texts this process encrypted, with what they hold: reading one back (the cloud's
// copy of the save, read after each sync) needs no Base64 and no DES.
class RecentlyWritten {
public:
    void remember(std::string_view password, const std::string& stored, std::string_view plain) {
        std::lock_guard<std::mutex> lock(mutex_);
        texts_.push_back({std::string(password), stored, std::string(plain)});
        if (texts_.size() > kKept)
            texts_.pop_front();
    }
    bool recall(std::string_view password, std::string_view stored, std::string& plain) {
        std::lock_guard<std::mutex> lock(mutex_);
        const Text* t = find(password, stored);
        if (t)
            plain = t->plain;
        return t != nullptr;
    }
    bool holds(std::string_view password, std::string_view stored, std::string_view plain) {
        std::lock_guard<std::mutex> lock(mutex_);
        const Text* t = find(password, stored);
        return t && t->plain == plain;
    }

private:
    static constexpr std::size_t kKept = 8;  // a cloud sync's copy and the saves since
    struct Text {
        std::string password, stored, plain;
    };
    // Called under the lock.
    const Text* find(std::string_view password, std::string_view stored) const {
        for (const Text& t : texts_) {
            if (t.stored == stored && t.password == password)
                return &t;
        }
        return nullptr;
    }

    std::mutex mutex_;
    std::deque<Text> texts_;
};

RecentlyWritten& recentlyWritten() {
    static RecentlyWritten r;
    return r;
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
    std::string text = crypto::base64Encode(stored);
    recentlyWritten().remember(password, text, plainText);
    return text;
}

bool DESEncryption::TryDecrypt(std::string_view cipherText, std::string_view password,
                               std::string& plainText) const {
    plainText.clear();
    if (cipherText.empty() || password.empty())
        return false;
    if (recentlyWritten().recall(password, cipherText, plainText))
        return true;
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

bool DESEncryption::WroteLately(std::string_view cipherText, std::string_view password,
                                std::string_view plainText) const {
    return !cipherText.empty() && recentlyWritten().holds(password, cipherText, plainText);
}

}  // namespace Halvo
