/*
 * Checks that SafeInt acts as a plain int, keeps its value disguised in memory, and notices when
 * that memory is changed from outside.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "game/common/SafeInt.h"

using Halvo::SafeInt;

TEST(SafeInt, BehavesLikeAnInt) {
    SafeInt a = 5;
    a += 10;
    ++a;
    int plain = a;
    EXPECT_EQ(plain, 16);
    SafeInt b = a;
    b -= 20;
    EXPECT_EQ(b, -4);
    std::ostringstream os;
    os << b;
    EXPECT_EQ(os.str(), "-4");
    EXPECT_EQ(SafeInt(INT32_MIN).value(), INT32_MIN);
    EXPECT_EQ(SafeInt(INT32_MAX).value(), INT32_MAX);
}

TEST(SafeInt, PlainValueDoesNotSitInMemory) {
    const int secret = 0x13572468;
    // Copies the object's bytes and slides an int-sized window over each offset, aligned or not,
    // for 50 fresh objects.
    for (int i = 0; i < 50; ++i) {
        SafeInt v = secret;
        unsigned char bytes[sizeof(SafeInt)];
        std::memcpy(bytes, &v, sizeof v);
        for (std::size_t off = 0; off + sizeof secret <= sizeof bytes; ++off) {
            int word;
            std::memcpy(&word, bytes + off, sizeof word);
            EXPECT_NE(word, secret);
        }
    }
}

TEST(SafeInt, AlteredMemoryReadsAsZeroAndIsReportedOnce) {
    int reports = 0;
    auto id = SafeInt::onTamperDetected().add([&] { ++reports; });
    SafeInt money = 500;
    money.rawMaskedForTest() ^= 0x40;  // a scanner's poke
    EXPECT_TRUE(money.isTampered());
    EXPECT_EQ(money.value(), 0);
    EXPECT_EQ(money.value(), 0);
    EXPECT_EQ(reports, 1);
    money = 20;  // a fresh write is trusted again
    EXPECT_FALSE(money.isTampered());
    EXPECT_EQ(money, 20);
    // The event is class-wide and the handler captures the local counter by reference, so it must
    // be removed before the test ends.
    SafeInt::onTamperDetected().remove(id);
}
