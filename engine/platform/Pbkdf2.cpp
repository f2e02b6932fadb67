// PBKDF2 with HMAC-SHA1 over OpenSSL's plain SHA-1 functions. OpenSSL 3's own PBKDF2 goes
// through its provider layer for each of the thousand HMACs of a save's key, which costs the
// frame that saves more than the encryption itself; here the two HMAC pads are hashed once and
// each round only copies those states.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/platform/Crypto.h"

namespace engine::crypto {
namespace {

using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;
constexpr std::size_t kBlock = 64;

// The SHA-1 states after the inner and the outer pad of an HMAC key.
struct HmacStates {
    SHA_CTX inner{};
    SHA_CTX outer{};
};

HmacStates padStates(std::string_view password) {
    std::array<unsigned char, kBlock> key{};
    if (password.size() > kBlock) {
        SHA1(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key.data());
    } else {
        std::memcpy(key.data(), password.data(), password.size());
    }
    std::array<unsigned char, kBlock> ipad{}, opad{};
    for (std::size_t i = 0; i < kBlock; ++i) {
        ipad[i] = key[i] ^ 0x36;
        opad[i] = key[i] ^ 0x5c;
    }
    HmacStates s;
    SHA1_Init(&s.inner);
    SHA1_Update(&s.inner, ipad.data(), ipad.size());
    SHA1_Init(&s.outer);
    SHA1_Update(&s.outer, opad.data(), opad.size());
    return s;
}

// HMAC of `first` followed by `second` (either may be empty).
Digest hmac(const HmacStates& s, const unsigned char* first, std::size_t firstLength,
            const unsigned char* second, std::size_t secondLength) {
    SHA_CTX ctx = s.inner;
    SHA1_Update(&ctx, first, firstLength);
    if (secondLength > 0)
        SHA1_Update(&ctx, second, secondLength);
    Digest inner;
    SHA1_Final(inner.data(), &ctx);
    ctx = s.outer;
    SHA1_Update(&ctx, inner.data(), inner.size());
    Digest out;
    SHA1_Final(out.data(), &ctx);
    return out;
}

Digest digestOf(const SHA_CTX& c) {
    const SHA_LONG words[5] = {c.h0, c.h1, c.h2, c.h3, c.h4};
    Digest d;
    for (std::size_t i = 0; i < 5; ++i) {
        d[4 * i] = static_cast<unsigned char>(words[i] >> 24);
        d[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
        d[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
        d[4 * i + 3] = static_cast<unsigned char>(words[i]);
    }
    return d;
}

// The HMAC of a 20-byte message: after a pad's block, the message and SHA-1's padding fill
// exactly one more block (84 bytes hashed in all), so each hash is a single block transform.
Digest hmac20(const HmacStates& s, const Digest& message) {
    std::array<unsigned char, kBlock> last{};
    last[20] = 0x80;
    last[62] = 0x02;  // 84 bytes = 672 bits, as the big-endian length at the end
    last[63] = 0xA0;
    std::memcpy(last.data(), message.data(), message.size());
    SHA_CTX ctx = s.inner;
    SHA1_Transform(&ctx, last.data());
    const Digest inner = digestOf(ctx);
    std::memcpy(last.data(), inner.data(), inner.size());
    ctx = s.outer;
    SHA1_Transform(&ctx, last.data());
    return digestOf(ctx);
}

Digest block(const HmacStates& s, const Bytes& salt, std::uint32_t index, int iterations) {
    const unsigned char counter[4] = {
        static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
        static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
    Digest u = hmac(s, salt.data(), salt.size(), counter, sizeof counter);
    Digest t = u;
    for (int round = 1; round < iterations; ++round) {
        u = hmac20(s, u);
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] ^= u[i];
    }
    return t;
}

}  // namespace

Bytes pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                     std::size_t length) {
    Bytes out;
    out.reserve(length);
    if (iterations < 1)
        iterations = 1;
    const HmacStates states = padStates(password);
    for (std::uint32_t index = 1; out.size() < length; ++index) {
        const Digest t = block(states, salt, index, iterations);
        const std::size_t take = std::min(t.size(), length - out.size());
        out.insert(out.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take));
    }
    return out;
}

}  // namespace engine::crypto
