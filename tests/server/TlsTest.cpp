/*
 * Checks that the game's HTTP client accepts an HTTPS server only if its certificate comes from
 * the given authority and names the host in the URL. For each test the fixture makes fresh keys
 * and certificates with the openssl tool; the test then starts the server with one of the signed
 * certificates and calls it with a chosen authority file. A refusal is expected as a response that
 * is not ok and has status 0, not as a missing response.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/server/ServerProcess.h"
#include "tests/support/HttpLoop.h"

namespace {

// A certificate authority, a server certificate it signed for 127.0.0.1 and localhost, one
// it signed for another name, and a second authority that signed nothing here.
class TestPki {
public:
    // The && chain stops at the first failed command. The first authority must be made before the
    // leaf() calls, which sign with its ca.pem and ca.key.
    TestPki() {
        std::string d = folder_.path().string();
        // With -nodes the private keys are stored without a passphrase, so no command here stops
        // to ask for one.
        std::string key = "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        std::string quiet = " > /dev/null 2>&1";
        ok_ = run(key + "-x509 -days 2 -subj /CN=HalvoTestCA -keyout " + d + "/ca.key -out " + d +
                  "/ca.pem" + quiet) &&
              run(key + "-x509 -days 2 -subj /CN=OtherCA -keyout " + d + "/other.key -out " + d +
                  "/other-ca.pem" + quiet) &&
              leaf(d, "server", "IP:127.0.0.1,DNS:localhost", key, quiet) &&
              leaf(d, "elsewhere", "DNS:elsewhere.example", key, quiet);
    }
    bool ok() const { return ok_; }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

private:
    static bool run(const std::string& command) { return std::system(command.c_str()) == 0; }
    // Makes one certificate in three steps: an extension file, a key with its signing request, and
    // the signature by the first authority. The names go in through -extfile because openssl does
    // not by default copy extensions from a request into the certificate.
    static bool leaf(const std::string& d, const std::string& name, const std::string& san,
                     const std::string& key, const std::string& quiet) {
        std::string ext = d + "/" + name + ".ext";
        // The doubled backslash leaves \n for the shell's printf to turn into a line break between
        // the two settings.
        return run("printf 'subjectAltName=" + san + "\\nbasicConstraints=CA:FALSE\\n' > " + ext) &&
               run(key + "-subj /CN=" + name + " -keyout " + d + "/" + name + ".key -out " + d +
                   "/" + name + ".csr" + quiet) &&
               run("openssl x509 -req -days 2 -in " + d + "/" + name + ".csr -CA " + d +
                   "/ca.pem -CAkey " + d + "/ca.key -CAcreateserial -extfile " + ext + " -out " +
                   d + "/" + name + ".pem" + quiet);
    }

    TempFolder folder_;
    bool ok_ = false;
};

class Tls : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without certificates.
    void SetUp() override { ASSERT_TRUE(pki.ok()) << "the openssl tool could not make the PKI"; }
    // The leaf name picks the pair of files: "server" gives server.pem and server.key.
    std::vector<std::string> args(const std::string& leaf) const {
        return {
            "--config", writeServerConfig(home).string(), "--db",  (home / "feedback.db").string(),
            "--cert",   pki.file(leaf + ".pem"),          "--key", pki.file(leaf + ".key")};
    }
    // Makes a new client for each call, so one authority file never carries over to the next
    // check.
    std::optional<engine::HttpResponse> dayCheck(const std::string& url, const std::string& ca) {
        engine::HttpOptions options;
        options.caFile = ca;
        engine::HttpClient client(options);
        return postAndWait(client, url, {{"o", "123456"}});
    }

    TestPki pki;
    TempFolder home;
};

TEST_F(Tls, VerifiedAgainstTheTestAuthority) {
    ServerProcess server(home, args("server"));
    ASSERT_TRUE(server.started()) << server.errors();
    // One certificate covers both hosts, the first by its IP entry and the second by its DNS
    // entry.
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        auto got =
            dayCheck("https://" + host + ":" + std::to_string(server.port()) + "/gameday.php",
                     pki.file("ca.pem"));
        ASSERT_TRUE(got && got->ok()) << host << ": " << (got ? got->error : "no end");
        EXPECT_EQ(got->status, 200);
        // The body starts with the UTF-8 byte order mark, which shows that real content came
        // through, not just a status.
        EXPECT_EQ(got->body.substr(0, 3), "\xEF\xBB\xBF");
    }
}

TEST_F(Tls, RefusedWithAnotherAuthorityOrAnotherName) {
    ServerProcess server(home, args("server"));
    ASSERT_TRUE(server.started()) << server.errors();
    auto wrongCa = dayCheck(server.url("/gameday.php", "https"), pki.file("other-ca.pem"));
    ASSERT_TRUE(wrongCa);
    EXPECT_FALSE(wrongCa->ok());
    EXPECT_EQ(wrongCa->status, 0);

    TempFolder otherHome;
    // Its own home keeps this server's error log apart from the first one's; args() still takes
    // the config and database from the fixture's folder.
    ServerProcess misnamed(otherHome, args("elsewhere"));
    ASSERT_TRUE(misnamed.started()) << misnamed.errors();
    // Now the authority is right and only the name is wrong.
    auto wrongName = dayCheck(misnamed.url("/gameday.php", "https"), pki.file("ca.pem"));
    ASSERT_TRUE(wrongName);
    EXPECT_FALSE(wrongName->ok());
    EXPECT_EQ(wrongName->status, 0);
}

TEST_F(Tls, PlainHttpToTheTlsServerGetsNoAnswer) {
    ServerProcess server(home, args("server"));
    ASSERT_TRUE(server.started()) << server.errors();
    auto got = dayCheck(server.url("/gameday.php"), "");
    ASSERT_TRUE(got);
    // Either outcome will do: a broken connection or an error status.
    EXPECT_TRUE(!got->ok() || got->status != 200);
}

}  // namespace
