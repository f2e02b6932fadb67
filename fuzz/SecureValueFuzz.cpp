// libFuzzer target over the read path of a stored save: Base64, then DES decryption, then the
// JSON parse of the plain text. The first input byte picks what the rest is:
//   even: a stored text as it would come from the preferences or the cloud;
//   odd:  a plain text, encrypted first, so that the decryption and the JSON parser behind it
//         are reached with well-formed stored texts too.
// A read that fails must give empty text and false; one that succeeds must give UTF-8 text,
// and an encrypted text must read back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/platform/Crypto.h"
#include "game/persistence/DESEncryption.h"

namespace {

// Not a secret: only the fuzzer's own stored texts use it.
constexpr std::string_view kPassword = "fuzz-pass-01";

void parseDocument(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_discarded())
        (void)doc.dump();
}

void readStored(const Halvo::DESEncryption& des, std::string_view stored) {
    std::string plain = "untouched";
    bool ok = des.TryDecrypt(stored, kPassword, plain);
    if (!ok && !plain.empty())
        std::abort();
    if (ok && !engine::crypto::isValidUtf8(plain))
        std::abort();
    if (ok)
        parseDocument(plain);
}

void roundTrip(const Halvo::DESEncryption& des, std::string_view plain) {
    if (!engine::crypto::isValidUtf8(plain))
        return;  // Encrypt refuses such text by design
    std::string stored = des.Encrypt(plain, kPassword);
    std::string back;
    if (!des.TryDecrypt(stored, kPassword, back) || back != plain)
        std::abort();
    parseDocument(back);
    // A damaged copy must fail cleanly, never crash.
    if (!stored.empty()) {
        stored[stored.size() / 2] ^= 0x01;
        readStored(des, stored);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const Halvo::DESEncryption des;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        roundTrip(des, rest);
    else
        readStored(des, rest);
    return 0;
}
