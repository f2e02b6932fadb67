#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/core/Utf8.h"

namespace engine::crypto {
namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct CipherFree {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using Cipher = std::unique_ptr<EVP_CIPHER, CipherFree>;

// Serves as block size, key length and IV length alike, since all three are 8 bytes in DES.
constexpr std::size_t kDesBlock = 8;

// DES lives in the legacy provider; loading any provider by hand switches off the implicit
// default one, so both are loaded and kept for the life of the process.
struct Providers {
    OSSL_PROVIDER* legacy = nullptr;
    OSSL_PROVIDER* standard = nullptr;
};

// The function-local static runs the loading once, on the first call. A failed load is remembered
// too, as a null pointer, so later calls do not try again.
const Providers& providers() {
    static const Providers p = [] {
        Providers loaded;
        loaded.legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        loaded.standard = OSSL_PROVIDER_load(nullptr, "default");
        return loaded;
    }();
    return p;
}

const EVP_CIPHER* desCbc() {
    // Must come before the fetch: DES-CBC can be found only once the legacy provider is loaded.
    ensureProviders();
    // Fetched once and owned by the static, so callers get a borrowed pointer they must not free.
    static Cipher cipher(EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr));
    if (!cipher)
        throw CryptoError("OpenSSL offers no DES-CBC (is the legacy provider installed?)");
    return cipher.get();
}

// Runs one whole message through a fresh context, so no state passes between calls. A null result
// covers wrong key or IV sizes as well as a failing OpenSSL step.
std::optional<Bytes> desRun(const Bytes& key8, const Bytes& iv8, const Bytes& in, bool encrypt) {
    if (key8.size() != kDesBlock || iv8.size() != kDesBlock)
        return std::nullopt;
    const EVP_CIPHER* cipher = desCbc();
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        throw CryptoError("OpenSSL could not allocate a cipher context");
    if (EVP_CipherInit_ex2(ctx.get(), cipher, key8.data(), iv8.data(), encrypt ? 1 : 0, nullptr) !=
        1) {
        return std::nullopt;
    }
    // Padding can lengthen the output by at most one block: 8 bytes of plain text encrypt to 16, 5
    // bytes to 8.
    Bytes out(in.size() + kDesBlock);
    int written = 0;
    int finalLen = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) !=
        1) {
        return std::nullopt;
    }
    // Final writes straight after what Update produced. When encrypting it emits the padded last
    // block; when decrypting it checks and strips the padding, so this is where a wrong key
    // usually shows.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalLen) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written + finalLen));
    return out;
}

std::string hexWith(const Bytes& data, const char* digits) {
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        // The high half of the byte comes first: 0x3F gives digits[3], then digits[15].
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

bool isSkippedSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Strips the skipped spaces and checks the alphabet and where padding sits. Returns the
// compact text and the number of padding characters, or nullopt.
std::optional<std::pair<std::string, int>> compactBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    int padding = 0;
    for (char c : text) {
        if (isSkippedSpace(c))
            continue;
        // Once a "=" has been counted, any later alphabet character is refused, which keeps
        // padding at the end.
        if (c == '=') {
            ++padding;
        } else if (!isBase64Char(c) || padding > 0) {
            return std::nullopt;  // a foreign character, or data after padding
        }
        compact.push_back(c);
    }
    // A group of four holds at least two data characters, so "A===" fails on its padding although
    // its length fits.
    if (compact.size() % 4 != 0 || padding > 2)
        return std::nullopt;
    return std::make_pair(std::move(compact), padding);
}

}  // namespace

void ensureProviders() {
    const Providers& p = providers();
    if (!p.legacy || !p.standard) {
        throw CryptoError("OpenSSL could not load its legacy and default providers");
    }
}

void prepare() {
    randomBytes(1);
}

Bytes md5(std::string_view data) {
    ensureProviders();
    // Sized for the largest digest OpenSSL has, then cut to the size it reports.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw CryptoError("OpenSSL could not compute MD5");
    }
    digest.resize(size);
    return digest;
}

Bytes sha256(std::string_view data) {
    ensureProviders();
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw CryptoError("OpenSSL could not compute SHA-256");
    }
    digest.resize(size);
    return digest;
}

Bytes randomBytes(std::size_t count) {
    ensureProviders();
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        throw CryptoError("OpenSSL's random source failed");
    }
    return out;
}

std::string base64Encode(const Bytes& data) {
    if (data.empty())
        return {};
    // Four characters for each started group of three bytes, plus one for the terminating NUL that
    // EVP_EncodeBlock writes. For 4 bytes that is 4 * 2 + 1 = 9; the returned count of 8 leaves
    // the NUL out.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                            static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<Bytes> base64Decode(std::string_view text) {
    auto compact = compactBase64(text);
    if (!compact)
        return std::nullopt;
    const auto& [chars, padding] = *compact;
    if (chars.empty())
        return Bytes{};
    // Room for three bytes per group, padding included: "QQ==" decodes to 3 bytes, and taking off
    // its 2 padding characters leaves 1.
    Bytes out(chars.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(chars.data()),
                            static_cast<int>(chars.size()));
    if (n < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts the padding as decoded zero bytes.
    out.resize(static_cast<std::size_t>(n - padding));
    return out;
}

std::string hexLower(const Bytes& data) {
    return hexWith(data, "0123456789abcdef");
}
std::string hexUpper(const Bytes& data) {
    return hexWith(data, "0123456789ABCDEF");
}

std::optional<Bytes> desCbcEncrypt(const Bytes& key8, const Bytes& iv8, const Bytes& plain) {
    return desRun(key8, iv8, plain, true);
}

std::optional<Bytes> desCbcDecrypt(const Bytes& key8, const Bytes& iv8, const Bytes& cipher) {
    // Padding makes even an empty plain text one full block, so an empty cipher text cannot have
    // come from desCbcEncrypt.
    if (cipher.empty() || cipher.size() % kDesBlock != 0)
        return std::nullopt;
    return desRun(key8, iv8, cipher, false);
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 2, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 3, cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= len; ++k) {
            if (i + k >= n)
                return false;
            auto cc = static_cast<unsigned char>(text[i + k]);
            if (utf8::startsCharacter(cc))  // a continuation byte is needed here
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 2 && cp < 0x800) || (len == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += len + 1;
    }
    return true;
}

}  // namespace engine::crypto
