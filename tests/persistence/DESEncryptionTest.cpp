/*
 * Checks the stored text format of DESEncryption: Base64 of an 8 byte IV followed by DES-CBC
 * cipher text, with a key derived from the password and that same IV. Fixed vectors and the
 * openssl tool check both directions against another implementation. The remaining tests cover
 * damaged input, wrong passwords and logging. Encrypt() throws on bad arguments, while
 * TryDecrypt() answers false and empties its output.
 */
#include "game/persistence/DESEncryption.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/platform/Crypto.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"

using Halvo::DESEncryption;
namespace crypto = engine::crypto;

namespace {

// Stored texts made with the openssl command-line tool: the key from
//   openssl kdf -keylen 8 -kdfopt pass:P -kdfopt hexsalt:IV -kdfopt iter:1000
//               -kdfopt digest:SHA1 PBKDF2
// then the text through `openssl enc -des-cbc -K KEY -iv IV`, and Base64 of IV followed by
// the cipher text.
struct Vector {
    const char* password;
    const char* plain;
    const char* stored;
};

// The rows cover an empty text, a password and text outside ASCII, and a text of exactly eight
// bytes, which needs a whole extra block of padding.
const Vector kOpensslVectors[] = {
    {"Kq7vR2pL9xWm", "{\"version\":2}", "AAECAwQFBgfRyJzrDvfW1yN+XPy4njqR"},
    {"Kq7vR2pL9xWm", "", "obLD1OX2BxhBZcUQpHlOrA=="},
    {"p\xC3\xA4ssw\xC3\xB6rd", "\xC3\x89toile \xE2\x98\x85 8", "ESIzRFVmd4h3Kk1BGgOP3dSFufe9VyAS"},
    {"Kq7vR2pL9xWm", "exactly8", "//79/Pv6+fjSGVlDBFwNzcDutCy8EJSc"},
};

class OpensslVector : public ::testing::TestWithParam<Vector> {};

}  // namespace

TEST_P(OpensslVector, DecryptsToTheOriginalText) {
    DESEncryption des;
    // Starts with other content so that the test also proves the output is replaced, most of all
    // for the vector whose text is empty.
    std::string plain = "junk";
    ASSERT_TRUE(des.TryDecrypt(GetParam().stored, GetParam().password, plain));
    EXPECT_EQ(plain, GetParam().plain);
}

TEST_P(OpensslVector, SameIvGivesTheSameStoredBytes) {
    auto stored = crypto::base64Decode(GetParam().stored);
    ASSERT_TRUE(stored);
    // The first eight bytes are the IV and serve as the PBKDF2 salt as well.
    crypto::Bytes iv(stored->begin(), stored->begin() + 8);
    crypto::Bytes key =
        crypto::pbkdf2HmacSha1(GetParam().password, iv, DESEncryption::Iterations, 8);
    std::string text = GetParam().plain;
    // Encrypt() cannot be compared with a fixed text because its result differs from call to call,
    // so the steps are repeated here with the IV of the vector.
    auto cipher = crypto::desCbcEncrypt(key, iv, crypto::Bytes(text.begin(), text.end()));
    ASSERT_TRUE(cipher);
    iv.insert(iv.end(), cipher->begin(), cipher->end());
    EXPECT_EQ(crypto::base64Encode(iv), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Tool, OpensslVector, ::testing::ValuesIn(kOpensslVectors));

TEST(DESEncryption, SameTextTwiceGivesTwoStoredTextsThatBothDecrypt) {
    DESEncryption des;
    std::string a = des.Encrypt("{\"version\":3}", "Kq7vR2pL9xWm");
    std::string b = des.Encrypt("{\"version\":3}", "Kq7vR2pL9xWm");
    // Equal results would mean the IV was reused, and equal saves could then be recognised by
    // their stored text.
    EXPECT_NE(a, b);
    std::string plain;
    ASSERT_TRUE(des.TryDecrypt(a, "Kq7vR2pL9xWm", plain));
    EXPECT_EQ(plain, "{\"version\":3}");
    ASSERT_TRUE(des.TryDecrypt(b, "Kq7vR2pL9xWm", plain));
    EXPECT_EQ(plain, "{\"version\":3}");
}

TEST(DESEncryption, EmptyTextIsIvPlusOnePaddingBlock) {
    DESEncryption des;
    auto bytes = crypto::base64Decode(des.Encrypt("", "pw"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 16u);
}

TEST(DESEncryption, LengthGrowsByWholeBlocks) {
    DESEncryption des;
    for (std::size_t n : {1u, 7u, 8u, 9u, 100u}) {
        auto bytes = crypto::base64Decode(des.Encrypt(std::string(n, 'x'), "pw"));
        ASSERT_TRUE(bytes);
        // Padding adds one to eight bytes, and a full block when the text already ends on a
        // boundary. With the IV, 7 bytes give 16, 8 give 24 and 100 give 112.
        EXPECT_EQ(bytes->size(), 8 + (n / 8 + 1) * 8) << n;
    }
}

TEST(DESEncryption, AnotherPasswordGivesEmptyTextAndFalse) {
    DESEncryption des;
    std::string stored = des.Encrypt("secret progress", "Kq7vR2pL9xWm");
    // A wrong key passes the padding check about once in 256 tries; many passwords show
    // the result never leaks through as text.
    for (int i = 0; i < 50; ++i) {
        std::string plain = "junk";
        EXPECT_FALSE(des.TryDecrypt(stored, "wrong-" + std::to_string(i), plain));
        EXPECT_EQ(plain, "");
    }
}

TEST(DESEncryption, EncryptRefusesMissingPasswordAndNonUtf8Text) {
    DESEncryption des;
    // The exception is caught by hand because the test looks at the argument it names, which
    // EXPECT_THROW cannot do.
    try {
        des.Encrypt("text", "");
        FAIL() << "expected an error";
    } catch (const Halvo::ArgumentMissingError& e) {
        EXPECT_EQ(e.argument(), "password");
        EXPECT_NE(std::string(e.what()).find("password"), std::string::npos);
    }
    // The byte 0xFF does not occur in UTF-8.
    EXPECT_THROW(des.Encrypt("bad \xFF", "pw"), std::invalid_argument);
}

namespace {

// A stored text whose decryption is valid padding but not UTF-8.
std::string storedNonUtf8() {
    // Built from the crypto functions because Encrypt() refuses text that is not UTF-8. Key and
    // padding are right, so the failure can come only from the check of the decrypted bytes.
    crypto::Bytes iv(8, 0x42);
    crypto::Bytes key = crypto::pbkdf2HmacSha1("pw", iv, DESEncryption::Iterations, 8);
    auto cipher = crypto::desCbcEncrypt(key, iv, {0xFF, 0xFE, 0x80});
    iv.insert(iv.end(), cipher->begin(), cipher->end());
    return crypto::base64Encode(iv);
}

std::string truncated() {
    // The 29 bytes are padded to 32, which makes 40 with the IV. After the cut the last block left
    // ends in the letter b, whose value 98 is no padding length from 1 to 8.
    std::string s = DESEncryption().Encrypt("a longer text of three blocks", "pw");
    auto bytes = *crypto::base64Decode(s);
    bytes.resize(bytes.size() - 8);  // drop the last block: the padding is gone
    return crypto::base64Encode(bytes);
}

}  // namespace

class BadStoredText : public ::testing::TestWithParam<std::string> {};

TEST_P(BadStoredText, ReadsAsEmptyAndFalse) {
    LogCapture log;
    std::string plain = "junk";
    EXPECT_FALSE(DESEncryption().TryDecrypt(GetParam(), "pw", plain));
    EXPECT_EQ(plain, "");
}

// The inputs fail at different stages: as Base64, by their length, by their padding or as UTF-8.
// The last one gives its length because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(Inputs, BadStoredText,
                         ::testing::Values(std::string(""), std::string("not base64!"),
                                           std::string("QUJD"),  // 3 bytes: shorter than the IV
                                           std::string("AAAAAAAAAAAAAAAAAAAA"),  // 15 bytes
                                           std::string("AAECAwQFBgfRyJzr"),      // IV and one block
                                           storedNonUtf8(), truncated(),
                                           std::string("\xFF\xFE\x00\x01", 4)));

// Encrypt() throws for the same empty password, so callers that load a save need no exception
// handling for it.
TEST(DESEncryption, EmptyPasswordOnDecryptIsFalseNotAnError) {
    std::string plain = "junk";
    EXPECT_FALSE(DESEncryption().TryDecrypt(kOpensslVectors[0].stored, "", plain));
    EXPECT_EQ(plain, "");
}

TEST(DESEncryption, NeverLogsPasswordOrText) {
    LogCapture log;
    DESEncryption des;
    std::string stored = des.Encrypt("plain-marker", "pass-marker");
    std::string plain;
    des.TryDecrypt(stored, "pass-marker", plain);
    des.TryDecrypt(stored, "other-pass-marker", plain);
    EXPECT_FALSE(log.anyContains("plain-marker"));
    // The wrong password contains the same marker, so this one search covers both passwords.
    EXPECT_FALSE(log.anyContains("pass-marker"));
}

// The other direction: what we store, the openssl tool decrypts.
TEST(DESEncryption, OpensslToolDecryptsWhatWeStore) {
    if (std::system("openssl version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl tool";
    const std::string text = "{\"Value\":15,\"spent\":0} \xE2\x98\x85";
    const std::string password = "Kq7vR2pL9xWm";
    auto bytes = *crypto::base64Decode(DESEncryption().Encrypt(text, password));
    // The tool is given the raw key and IV, so the IV is split off and the key derived as
    // TryDecrypt() would need it.
    crypto::Bytes iv(bytes.begin(), bytes.begin() + 8);
    crypto::Bytes key = crypto::pbkdf2HmacSha1(password, iv, DESEncryption::Iterations, 8);
    TempFolder dir;
    {
        // The inner scope closes the file, so the bytes are on disk before the tool opens it.
        std::ofstream out(dir / "cipher.bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data() + 8),
                  static_cast<std::streamsize>(bytes.size() - 8));
    }
    // OpenSSL 3 keeps single DES in its legacy provider. Naming a provider stops the default one
    // from loading by itself, so both are named.
    std::string command = "openssl enc -d -des-cbc -provider legacy -provider default -K " +
                          crypto::hexUpper(key) + " -iv " + crypto::hexUpper(iv) + " -in '" +
                          (dir / "cipher.bin").string() + "' -out '" +
                          (dir / "plain.txt").string() + "'";
    // The tool also ends with an error when the padding is wrong, so a bad key usually fails here
    // already.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "plain.txt", std::ios::binary);
    std::string decrypted((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(decrypted, text);
}
