#include "game/persistence/SaveKeys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "game/persistence/DESEncryption.h"

using Halvo::SaveKeys;
namespace crypto = engine::crypto;

namespace {

// The worker gets its time; a machine that never gives it any fails here, not by a timing.
bool waitUntilReady(std::string_view password) {
    for (int i = 0; i < 1000 && !SaveKeys::readyFor(password); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return SaveKeys::readyFor(password);
}

crypto::Bytes keyOf(std::string_view password, const crypto::Bytes& iv) {
    return crypto::pbkdf2HmacSha1(password, iv, Halvo::DESEncryption::Iterations, 8);
}

}  // namespace

TEST(SaveKeys, APairMadeAheadSparesTheSaveItsDerivation) {
    SaveKeys::take("Kq7vR2pL9xWm");
    ASSERT_TRUE(waitUntilReady("Kq7vR2pL9xWm"));
    const auto before = SaveKeys::derivedOnTheSpot();
    const Halvo::IvAndKey pair = SaveKeys::take("Kq7vR2pL9xWm");
    EXPECT_EQ(SaveKeys::derivedOnTheSpot(), before);
    EXPECT_EQ(pair.key, keyOf("Kq7vR2pL9xWm", pair.iv));
}

TEST(SaveKeys, APairMadeForAnotherPasswordIsNotUsed) {
    SaveKeys::take("first");
    ASSERT_TRUE(waitUntilReady("first"));
    const auto before = SaveKeys::derivedOnTheSpot();
    const Halvo::IvAndKey pair = SaveKeys::take("second");
    EXPECT_EQ(SaveKeys::derivedOnTheSpot(), before + 1);
    EXPECT_EQ(pair.key, keyOf("second", pair.iv));
    EXPECT_TRUE(waitUntilReady("second"));
    EXPECT_FALSE(SaveKeys::readyFor("first"));
}

TEST(SaveKeys, NoTwoSavesShareAnIv) {
    std::set<crypto::Bytes> ivs;
    for (int i = 0; i < 20; ++i) {
        if (i % 2 == 0)
            waitUntilReady("Kq7vR2pL9xWm");  // half of them made ahead, half on the spot
        const Halvo::IvAndKey pair = SaveKeys::take("Kq7vR2pL9xWm");
        EXPECT_EQ(pair.key, keyOf("Kq7vR2pL9xWm", pair.iv));
        EXPECT_TRUE(ivs.insert(pair.iv).second);
    }
}

TEST(SaveKeys, AWriteMadeWithAPairAheadReadsBack) {
    Halvo::DESEncryption des;
    des.Encrypt("warm-up", "Kq7vR2pL9xWm");
    ASSERT_TRUE(waitUntilReady("Kq7vR2pL9xWm"));
    const std::string stored = des.Encrypt("{\"version\":3}", "Kq7vR2pL9xWm");
    std::string plain;
    ASSERT_TRUE(des.TryDecrypt(stored, "Kq7vR2pL9xWm", plain));
    EXPECT_EQ(plain, "{\"version\":3}");
}

TEST(SaveKeys, ATextWrittenLatelyReadsBackWithItsKnownKey) {
    const Halvo::IvAndKey pair = SaveKeys::take("Kq7vR2pL9xWm");
    const auto known = SaveKeys::knownKey("Kq7vR2pL9xWm", pair.iv);
    ASSERT_TRUE(known);
    EXPECT_EQ(*known, pair.key);
    // Another password, or an IV this process did not hand out, has no known key.
    EXPECT_FALSE(SaveKeys::knownKey("another", pair.iv));
    crypto::Bytes other = pair.iv;
    other[0] ^= 1;
    EXPECT_FALSE(SaveKeys::knownKey("Kq7vR2pL9xWm", other));
}
