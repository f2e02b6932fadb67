/*
 * Checks which URLs requests may go to and how a URL is split into its parts. A table drives the
 * first check, one case per test; the second reads the parsed fields directly.
 */
#include "engine/platform/HttpUrl.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

// GoogleTest finds this by overload lookup and prints the URL for a parameter instead of its raw
// bytes.
void PrintTo(const UrlCase& c, std::ostream* out) {
    *out << c.url;
}

class RequestRule : public ::testing::TestWithParam<UrlCase> {};

TEST_P(RequestRule, PlainHttpReachesThisMachineOnly) {
    EXPECT_EQ(engine::HttpUrl::isAllowedForRequests(GetParam().url), GetParam().allowed)
        << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Urls, RequestRule,
    ::testing::Values(
        UrlCase{"http://127.0.0.1:8080", true}, UrlCase{"http://localhost", true},
        UrlCase{"http://LocalHost:9/gameday.php", true}, UrlCase{"http://[::1]", true},
        UrlCase{"http://[::1]:8787/api.php", true}, UrlCase{"http://127.4.5.6/x?y=1", true},
        UrlCase{"https://api.halvo.example/api.php", true},
        UrlCase{"https://127.attacker.example", true},
        UrlCase{"http://127.attacker.example", false}, UrlCase{"http://127.0.0.1.nip.io", false},
        UrlCase{"http://example.com", false}, UrlCase{"http://[::2]", false},
        UrlCase{"http://128.0.0.1", false}, UrlCase{"http://127.1", false},
        UrlCase{"http://localhost.example", false}, UrlCase{"http://127.0.0.1@example.com/", false},
        UrlCase{"http://example.com#@127.0.0.1", false}, UrlCase{"http://127.0.0.1:99999", false},
        UrlCase{"http://:80", false}, UrlCase{"ftp://127.0.0.1", false},
        UrlCase{"127.0.0.1", false}, UrlCase{"http://127.0.0.1/a b", false},
        UrlCase{"http://[::1", false}));

TEST(HttpUrl, TakesTheUrlApart) {
    auto url = engine::HttpUrl::parse("HTTPS://Day.Halvo.Example:8443/gameday.php?x=1");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, "https");
    EXPECT_EQ(url->host, "day.halvo.example");
    EXPECT_EQ(url->port, 8443);
    EXPECT_EQ(url->target, "/gameday.php?x=1");
    auto v6 = engine::HttpUrl::parse("http://[::1]");
    ASSERT_TRUE(v6);
    EXPECT_TRUE(v6->ipv6);
    EXPECT_EQ(v6->host, "::1");
    // A URL without port or path gets the scheme's default port and the root path.
    EXPECT_EQ(v6->port, 80);
    EXPECT_EQ(v6->target, "/");
}

}  // namespace
