#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "tests/server/ServerProcess.h"

// `halvo-server --web DIR`: the built browser game served beside the endpoints.
namespace {

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class WebSite : public ::testing::Test {
protected:
    TempFolder home;
    std::filesystem::path site = makeSite(home);
    ServerProcess server{home,
                         {"--config", writeServerConfig(home).string(), "--db",
                          (home / "feedback.db").string(), "--web", site.string()}};
    httplib::Client client{"127.0.0.1", server.port()};

    static std::filesystem::path makeSite(const TempFolder& home) {
        auto dir = home / "site";
        std::filesystem::create_directories(dir / "sub");
        writeFile(dir / "index.html", "<!doctype html><title>Halvo</title>");
        writeFile(dir / "halvo.js", "console.log('halvo');");
        writeFile(dir / "halvo.wasm", "asm plain");
        writeFile(dir / "halvo.wasm.br", "brotli bytes");
        writeFile(dir / "halvo.wasm.gz", "gzip bytes");
        writeFile(dir / "halvo.data", "packed data");
        writeFile(dir / "manifest.webmanifest", "{}");
        writeFile(dir / ".hidden", "secret");
        writeFile(dir / "sub" / "inner.txt", "inner");
        writeFile(home / "outside.txt", "outside");
        return dir;
    }

    void SetUp() override {
        ASSERT_TRUE(server.started()) << server.errors();
        client.set_decompress(false);  // the test looks at the bytes as sent
    }
    httplib::Result get(const std::string& path, const std::string& encoding = "") {
        httplib::Headers headers;
        if (!encoding.empty())
            headers.emplace("Accept-Encoding", encoding);
        return client.Get(path, headers);
    }
};

TEST_F(WebSite, EachFileGoesOutWithItsTypeAndRevalidationHeaders) {
    struct Case {
        const char* path;
        const char* type;
        const char* bodyStart;
    };
    const Case cases[] = {
        {"/", "text/html; charset=utf-8", "<!doctype html>"},
        {"/index.html", "text/html; charset=utf-8", "<!doctype html>"},
        {"/halvo.js", "text/javascript; charset=utf-8", "console.log"},
        {"/halvo.wasm", "application/wasm", "asm plain"},
        {"/halvo.data", "application/octet-stream", "packed data"},
        {"/manifest.webmanifest", "application/manifest+json", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto res = get(c.path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), c.type);
        EXPECT_EQ(res->get_header_value("Cache-Control"), "no-cache");
        EXPECT_FALSE(res->get_header_value("ETag").empty());
        EXPECT_EQ(res->body.rfind(c.bodyStart, 0), 0u);
    }
}

TEST_F(WebSite, TheModuleGoesOutPrecompressedInTheEncodingTheBrowserTakes) {
    struct Case {
        const char* accept;
        const char* encoding;
        const char* body;
    };
    const Case cases[] = {
        {"gzip, deflate, br", "br", "brotli bytes"},
        {"gzip", "gzip", "gzip bytes"},
        {"br;q=0, gzip", "gzip", "gzip bytes"},
        {"identity", "", "asm plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accept);
        auto res = get("/halvo.wasm", c.accept);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Encoding"), c.encoding);
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/wasm");
        EXPECT_EQ(res->get_header_value("Vary"), "Accept-Encoding");
        EXPECT_EQ(res->body, c.body);
    }
}

TEST_F(WebSite, AnUnchangedFileIsNotSentAgain) {
    auto first = get("/halvo.wasm", "br");
    ASSERT_TRUE(first);
    httplib::Headers headers{{"Accept-Encoding", "br"},
                             {"If-None-Match", first->get_header_value("ETag")}};
    auto again = client.Get("/halvo.wasm", headers);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    // The other encoding is another variant with its own tag.
    auto gzip = get("/halvo.wasm", "gzip");
    ASSERT_TRUE(gzip);
    EXPECT_NE(gzip->get_header_value("ETag"), first->get_header_value("ETag"));
}

TEST_F(WebSite, NothingOutsideTheFlatFolderIsReachable) {
    for (const char* path : {"/.hidden", "/sub/inner.txt", "/../outside.txt", "/%2e%2e/outside.txt",
                             "/halvo.wasm.br", "/missing.js", "/sub", "/..%2foutside.txt"}) {
        SCOPED_TRACE(path);
        auto res = get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
        EXPECT_EQ(res->body.find("secret"), std::string::npos);
        EXPECT_EQ(res->body.find("outside"), std::string::npos);
    }
    // The endpoints are still the server's.
    auto health = get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->body, "ok");
}

TEST(WebSiteFolder, AFolderWithoutAPageStopsTheServerWithAReason) {
    TempFolder home;
    std::filesystem::create_directories(home / "empty");
    ServerProcess server{home,
                         {"--config", writeServerConfig(home).string(), "--db",
                          (home / "feedback.db").string(), "--web", (home / "empty").string()}};
    EXPECT_FALSE(server.started());
    EXPECT_NE(server.errors().find("no index.html"), std::string::npos) << server.errors();
}

}  // namespace
