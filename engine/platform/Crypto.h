#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Cryptographic and encoding primitives over OpenSSL 3. Every function may be called from the
/// main thread at any time; the OpenSSL providers are loaded on first use. Functions that can
/// meet bad input return an empty optional instead of throwing; a failure of OpenSSL itself
/// (which means a broken installation) throws CryptoError.
namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

/// Thrown when OpenSSL cannot do its work at all (missing provider, allocation failure).
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loads the "legacy" (for DES) and "default" providers once; later calls do nothing.
/// Called by every function below, so calling it by hand is only needed to fail early.
void ensureProviders();

/// The 16-byte MD5 digest of the bytes of `data`.
Bytes md5(std::string_view data);

/// The 32-byte SHA-256 digest of the bytes of `data`.
Bytes sha256(std::string_view data);

/// PBKDF2 with HMAC-SHA1: `length` bytes derived from the bytes of `password` (taken as they
/// are, so UTF-8 text stays UTF-8), `salt` and `iterations` rounds (at least 1).
Bytes pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                     std::size_t length);

/// Loads the providers and seeds the random source now: its first draw costs about a
/// millisecond, which a game pays while it loads rather than in the frame that first needs it.
void prepare();

/// `count` bytes from the cryptographic random source.
Bytes randomBytes(std::size_t count);

/// Standard Base64 (alphabet A-Z a-z 0-9 + /) with "=" padding, no line breaks.
std::string base64Encode(const Bytes& data);

/// Decodes standard padded Base64. Spaces, tabs and line breaks are skipped; any other
/// character outside the alphabet, a length that is not a multiple of 4 after skipping, or
/// padding anywhere but at the end gives nullopt. The empty text decodes to no bytes.
std::optional<Bytes> base64Decode(std::string_view text);

/// Two lower-case hexadecimal digits per byte, in order.
std::string hexLower(const Bytes& data);
/// Two upper-case hexadecimal digits per byte, in order.
std::string hexUpper(const Bytes& data);

/// DES in CBC mode with PKCS#7 padding. `key8` and `iv8` must be 8 bytes each (nullopt
/// otherwise). The result is always a whole number of 8-byte blocks, at least one.
std::optional<Bytes> desCbcEncrypt(const Bytes& key8, const Bytes& iv8, const Bytes& plain);

/// The inverse of desCbcEncrypt. nullopt for a wrong key or IV size, a cipher text that is
/// empty or not a whole number of blocks, or bad padding (which is what a wrong key gives
/// almost always).
std::optional<Bytes> desCbcDecrypt(const Bytes& key8, const Bytes& iv8, const Bytes& cipher);

/// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view text);

}  // namespace engine::crypto
