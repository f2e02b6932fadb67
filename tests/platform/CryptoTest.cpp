/*
 * Checks the crypto helpers from the outside: hashes, key derivation, random bytes, Base64, hex
 * text, DES-CBC and UTF-8 validation. Expected values come from fixed digests and test vectors,
 * and for key derivation also from a direct OpenSSL call made beside the helper. Base64 and UTF-8
 * run as parameterized suites, where a case struct or a plain string flows from the value list
 * into one shared test body. Helpers that can refuse their input hand back an optional, so the
 * tests assert that it holds a value before they dereference it.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

namespace crypto = engine::crypto;
using crypto::Bytes;

namespace {

// Reads two digits per step, so "3E69" becomes the bytes 0x3E and 0x69. The condition i + 1 < size
// keeps substr on whole pairs: an odd last digit is dropped, and an empty text gives no bytes.
// std::stoi throws when a pair does not begin with a hex digit.
Bytes fromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

Bytes bytesOf(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

}  // namespace

TEST(Crypto, Md5MatchesKnownDigests) {
    EXPECT_EQ(crypto::hexLower(crypto::md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(crypto::hexUpper(crypto::md5("data")), "8D777F385D3DFEC8815D20F7496026DC");
}

TEST(Crypto, Sha256MatchesKnownDigests) {
    EXPECT_EQ(crypto::hexLower(crypto::sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(crypto::hexLower(crypto::sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Pbkdf2MatchesRfc6070Vectors) {
    EXPECT_EQ(crypto::hexLower(crypto::pbkdf2HmacSha1("password", bytesOf("salt"), 1, 20)),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    EXPECT_EQ(crypto::hexLower(crypto::pbkdf2HmacSha1("password", bytesOf("salt"), 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");
}

// Two draws of 16 random bytes agree by chance once in 2^128, so an equal pair means that the
// source repeats itself.
TEST(Crypto, RandomBytesHaveTheAskedSizeAndDiffer) {
    EXPECT_TRUE(crypto::randomBytes(0).empty());
    Bytes a = crypto::randomBytes(16);
    Bytes b = crypto::randomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(a, b);
}

// Both fields are C strings that end at the first zero byte, so binary data cannot be a case here.
// The padding test below builds its bytes directly for that reason.
struct Base64Case {
    const char* plain;
    const char* encoded;
};

class Base64RoundTrip : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64RoundTrip, EncodesAndDecodesRfc4648Vectors) {
    Bytes plain = bytesOf(GetParam().plain);
    EXPECT_EQ(crypto::base64Encode(plain), GetParam().encoded);
    auto decoded = crypto::base64Decode(GetParam().encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, plain);
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64RoundTrip,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{"fooba", "Zm9vYmE="},
                                           Base64Case{"foobar", "Zm9vYmFy"}));

// Four characters decode to three bytes, and each '=' takes one of them away: "Zg==" leaves 3 - 2
// = 1. The second half guards the opposite mistake. The bytes 0, 0xFF, 0 encode to "AP8A" without
// padding, so the final zero is data and has to survive; a decoder that merely trimmed trailing
// zeros would fail.
TEST(Crypto, Base64DecodeDropsPaddingBytes) {
    // EVP_DecodeBlock alone would report 3 bytes for "Zg==".
    auto one = crypto::base64Decode("Zg==");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 1u);
    auto binary = crypto::base64Decode(crypto::base64Encode(Bytes{0, 0xFF, 0}));
    ASSERT_TRUE(binary);
    EXPECT_EQ(*binary, (Bytes{0, 0xFF, 0}));
}

TEST(Crypto, Base64DecodeSkipsLineBreaks) {
    auto decoded = crypto::base64Decode("Zm9v\r\nYmFy\n");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, bytesOf("foobar"));
}

class Base64Rejects : public ::testing::TestWithParam<const char*> {};

TEST_P(Base64Rejects, BadInput) {
    EXPECT_FALSE(crypto::base64Decode(GetParam()).has_value());
}

// "Zg", "Zg=" and "Zm9" lack padding, and "Z===" has one data character, whose 6 bits cannot fill
// a byte. "Zg==Zg==" and "Zm=v" go on after padding, "====" holds no data at all, and "-_-_" uses
// the URL-safe alphabet, which is not accepted.
INSTANTIATE_TEST_SUITE_P(BadText, Base64Rejects,
                         ::testing::Values("Zg", "Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm9v!", "Zm=v",
                                           "====", "Zm9v\x80\x81\x82\x83", "-_-_"));

TEST(Crypto, HexUsesTwoDigitsPerByte) {
    EXPECT_EQ(crypto::hexLower({0x00, 0x0A, 0xFF}), "000aff");
    EXPECT_EQ(crypto::hexUpper({0x00, 0x0A, 0xFF}), "000AFF");
    EXPECT_EQ(crypto::hexUpper({}), "");
}

// Produced with the openssl command-line tool:
//   openssl enc -des-cbc -K 3E69E108E2584585 -iv fffefdfcfbfaf9f8 -provider legacy
TEST(Crypto, DesCbcAgreesWithOpensslTool) {
    Bytes key = fromHex("3E69E108E2584585");
    Bytes iv = fromHex("fffefdfcfbfaf9f8");
    Bytes expected = fromHex("d2195943045c0dcdc0eeb42cbc10949c");
    auto cipher = crypto::desCbcEncrypt(key, iv, bytesOf("exactly8"));
    ASSERT_TRUE(cipher);
    // 8 bytes of text plus a whole block of padding.
    EXPECT_EQ(*cipher, expected);
    // Decrypts the fixed expected bytes and not the cipher computed above, so this direction is
    // checked on its own and cannot pass through a matching error in encryption.
    auto plain = crypto::desCbcDecrypt(key, iv, expected);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, bytesOf("exactly8"));
}

// Padding is added even to nothing: 0 bytes of text become 8 bytes of padding and so one block. On
// the way back an empty result is a success, which is why the optional is tested apart from its
// content.
TEST(Crypto, DesCbcEmptyTextIsOnePaddingBlock) {
    Bytes key(8, 1), iv(8, 2);
    auto cipher = crypto::desCbcEncrypt(key, iv, {});
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 8u);
    auto plain = crypto::desCbcDecrypt(key, iv, *cipher);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->empty());
}

// DES needs a key of 8 bytes and an IV of 8 bytes, so 7 and 9 are refused. A padded cipher text is
// a positive multiple of 8, which rules out both 0 and 12 bytes.
TEST(Crypto, DesCbcRefusesBadSizesAndPadding) {
    Bytes key(8, 1), iv(8, 2);
    EXPECT_FALSE(crypto::desCbcEncrypt(Bytes(7, 1), iv, {}));
    EXPECT_FALSE(crypto::desCbcEncrypt(key, Bytes(9, 2), {}));
    EXPECT_FALSE(crypto::desCbcDecrypt(key, iv, {}));
    EXPECT_FALSE(crypto::desCbcDecrypt(key, iv, Bytes(12, 0)));
    auto cipher = crypto::desCbcEncrypt(key, iv, bytesOf("some text"));
    ASSERT_TRUE(cipher);
    // "some text" is 9 bytes and pads to 16. Changing one cipher byte scrambles the whole last
    // block after decryption, not just its last byte. Scrambled padding can look valid by chance,
    // but key, IV and text are fixed, so the outcome is the same on each run; take care when
    // changing them.
    cipher->back() ^= 0x5A;  // the last block carries the padding
    EXPECT_FALSE(crypto::desCbcDecrypt(key, iv, *cipher));
}

struct Utf8Case {
    const char* text;
    bool valid;
};

class Utf8Check : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, AcceptsWellFormedOnly) {
    EXPECT_EQ(crypto::isValidUtf8(GetParam().text), GetParam().valid) << GetParam().text;
}

// The refused sequences cover different rules: C0 AF and E0 80 AF are overlong forms, ED A0 80 is
// the surrogate U+D800, and F4 90 80 80 would be U+110000, just past the last code point. C3 and
// E2 98 stop early, 80 after a letter continues nothing, and FF never occurs in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Check,
    ::testing::Values(Utf8Case{"", true}, Utf8Case{"plain", true},
                      Utf8Case{"\xC3\xA9t\xC3\xA9", true}, Utf8Case{"\xE2\x98\x85", true},
                      Utf8Case{"\xF0\x9F\x8E\xAE", true}, Utf8Case{"\xC3", false},
                      Utf8Case{"\xC0\xAF", false}, Utf8Case{"\xE0\x80\xAF", false},
                      Utf8Case{"\xED\xA0\x80", false}, Utf8Case{"\xF4\x90\x80\x80", false},
                      Utf8Case{"\xFF", false}, Utf8Case{"a\x80", false},
                      Utf8Case{"\xE2\x98", false}));

// SHA-1 yields 20 bytes per block, so a length of 45 needs three blocks (20 + 20 + 5) and a length
// of 8 cuts the first one short. The password of 100 characters exceeds the 64-byte HMAC block and
// is therefore hashed before use, a path that short passwords do not reach.
TEST(Crypto, Pbkdf2AgreesWithOpenSslForLongKeysAndSeveralBlocks) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"", "salt", 1, 20},
        {"Vn4sT8cQ1hZe", "12345678", 1000, 8},
        {std::string(100, 'k'), "a longer salt than a block of SHA-1 would hold, by far....", 3,
         20},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 2, 45},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> expected(c.length);
        // OpenSSL returns 1 on success. The assertion stops the test otherwise, because the
        // expected buffer would then hold no reference value.
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(c.password.data(), static_cast<int>(c.password.size()),
                                    reinterpret_cast<const unsigned char*>(c.salt.data()),
                                    static_cast<int>(c.salt.size()), c.iterations, EVP_sha1(),
                                    static_cast<int>(c.length), expected.data()),
                  1);
        EXPECT_EQ(crypto::pbkdf2HmacSha1(c.password, bytesOf(c.salt), c.iterations, c.length),
                  expected)
            << c.password.size() << " bytes of password, " << c.length << " bytes out";
    }
}
