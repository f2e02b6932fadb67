#pragma once

#include "game/persistence/IEncryption.h"

namespace Halvo {

/// The save's encryption: Base64 of IV ‖ DES-CBC(PKCS#7) of the UTF-8 text, with a fresh
/// random 8-byte IV per write and the 8-byte key PBKDF2-HMAC-SHA1(password, IV, 1000 rounds);
/// a write takes its IV and key from SaveKeys, which derives them ahead. Neither the password nor a
/// plain text is ever logged.
class DESEncryption : public IEncryption {
public:
    static constexpr int Iterations = 1000;

    std::string Encrypt(std::string_view plainText, std::string_view password) const override;
    bool TryDecrypt(std::string_view cipherText, std::string_view password,
                    std::string& plainText) const override;

    /// Whether `cipherText` is one of this process's latest encryptions of exactly
    /// `plainText` under `password`; nothing is decrypted to tell.
    bool WroteLately(std::string_view cipherText, std::string_view password,
                     std::string_view plainText) const;
};

}  // namespace Halvo
