/*
 * Checks the code lock in three layers: the key derivation against a known vector, the comparison
 * of a code with a stored salt and hash, and the component that destroys its own object. The
 * expected hashes are made with the component's own iteration count, so they follow it if it
 * changes. The last test needs only a bare Engine, ticked after each attempt so that the
 * destruction can take effect.
 */
#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"
#include "engine/scene/Engine.h"
#include "game/diagnostics/DestroyOnPassword.h"

namespace {

using Halvo::DestroyOnPassword;
namespace crypto = engine::crypto;

// PBKDF2-HMAC-SHA1 of "password" over the salt "salt", 4096 rounds, 20 bytes: the published
// test vector, so the derivation is the standard one.
TEST(DestroyOnPassword, TheDerivationIsStandardPbkdf2HmacSha1) {
    const crypto::Bytes salt = {'s', 'a', 'l', 't'};
    EXPECT_EQ(crypto::hexLower(crypto::pbkdf2HmacSha1("password", salt, 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");
}

TEST(DestroyOnPassword, OnlyTheRightCodeOverAReadableSaltMatches) {
    const crypto::Bytes salt = crypto::randomBytes(32);
    const std::string saltText = crypto::base64Encode(salt);
    // 20 bytes is the full length of a SHA-1 result, which becomes 28 characters in base64.
    const std::string hash = crypto::base64Encode(
        crypto::pbkdf2HmacSha1("2468", salt, DestroyOnPassword::kIterations, 20));
    // Each failing row spoils one input of the matching first row. "24680" begins with the right
    // code, and the hash cut to 20 characters begins like the right hash, so a comparison of
    // prefixes alone would be caught.
    struct Case {
        const char* code;
        std::string salt, hash;
        bool matches;
    } cases[] = {
        {"2468", saltText, hash, true},       {"2469", saltText, hash, false},
        {"", saltText, hash, false},          {"24680", saltText, hash, false},
        {"2468", "not base64!", hash, false}, {"2468", "", hash, false},
        {"2468", saltText, "", false},        {"2468", saltText, hash.substr(0, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DestroyOnPassword::Matches(c.code, c.salt, c.hash), c.matches);
    }
}

TEST(DestroyOnPassword, TheRightCodeDestroysTheLocksObjectAndAWrongOneLeavesIt) {
    const crypto::Bytes salt = crypto::randomBytes(16);
    engine::Engine e;
    engine::GameObject* lock = e.createObject("Lock");
    auto* unlocker = lock->addComponent<DestroyOnPassword>();
    unlocker->salt = crypto::base64Encode(salt);
    unlocker->hash = crypto::base64Encode(
        crypto::pbkdf2HmacSha1("1357", salt, DestroyOnPassword::kIterations, 20));
    // The handle turns false once the object is gone, which the raw pointers `lock` and `unlocker`
    // cannot show.
    engine::Handle<engine::GameObject> handle(lock);
    unlocker->Unlock("1358");
    e.tick(1.0f / 60);
    // An assertion that ends the test, because `unlocker` is used again below and would dangle if
    // the wrong code had destroyed its object.
    ASSERT_TRUE(handle);
    unlocker->Unlock("1357");
    e.tick(1.0f / 60);
    EXPECT_FALSE(handle);
}

}  // namespace
