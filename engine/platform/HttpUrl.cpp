/*
 * Takes URLs apart and decides which ones may be requested. parse() checks the scheme, cuts the
 * authority at the first slash, question mark or hash, lets parseAuthority fill in host and port,
 * and keeps the remainder as the target; a part that breaks a rule makes the whole result nullopt.
 * isAllowedForRequests builds on parse() and, for plain http, on isLoopbackHost, which judges the
 * host's text alone and does no name lookup.
 */
#include "engine/platform/HttpUrl.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isHostName(std::string_view name) {
    // 253 characters is the longest a DNS name can be in text form. The empty test comes first
    // because front() needs a character.
    if (name.empty() || name.size() > 253 || name.front() == '.' || name.front() == '-')
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

// Decimal digits only, 1..65535.
std::optional<int> parsePort(std::string_view text) {
    // Five digits reach 99999 at most, so `value` cannot overflow. Leading zeros count too:
    // "00080" is 80, but "000080" is refused.
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (unsigned char c : text) {
        if (!std::isdigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535)
        return std::nullopt;
    return value;
}

// Splits "host", "host:port", "[v6]" or "[v6]:port" into `url`.
bool parseAuthority(std::string_view authority, HttpUrl& url) {
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        // inet_pton needs a terminated string, which a string_view does not promise.
        std::string literal(authority.substr(1, close - 1));
        in6_addr address{};
        if (inet_pton(AF_INET6, literal.c_str(), &address) != 1)
            return false;
        url.host = lower(literal);
        url.ipv6 = true;
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            portText = rest.substr(1);
            // Refused here because an empty `portText` further down means that no port was given,
            // so "[::1]:" would otherwise pass.
            if (portText.empty())
                return false;
        }
    } else {
        std::size_t colon = authority.find(':');
        // Without a colon this takes the whole authority. An IPv6 address without brackets, such
        // as "::1", leaves an empty name and is refused.
        std::string_view name = authority.substr(0, colon);
        if (!isHostName(name))
            return false;
        url.host = lower(name);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty())
                return false;
        }
    }
    if (portText.empty())
        return true;
    auto port = parsePort(portText);
    if (!port)
        return false;
    url.port = *port;
    return true;
}

}  // namespace

std::optional<HttpUrl> HttpUrl::parse(std::string_view text) {
    std::size_t sep = text.find("://");
    if (sep == std::string_view::npos)
        return std::nullopt;
    HttpUrl url;
    url.scheme = lower(text.substr(0, sep));
    if (url.scheme != "http" && url.scheme != "https")
        return std::nullopt;
    std::string_view rest = text.substr(sep + 3);
    std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos || !parseAuthority(authority, url))
        return std::nullopt;
    url.target = end == std::string_view::npos ? "/" : std::string(rest.substr(end));
    // Spaces and control characters, line breaks among them, must arrive percent-encoded; bytes
    // above 0x7f pass.
    for (unsigned char c : url.target) {
        if (c <= ' ' || c == 0x7f)
            return std::nullopt;
    }
    // 0 can only mean that no port was given, since parsePort accepts nothing below 1.
    if (url.port == 0)
        url.port = url.scheme == "https" ? 443 : 80;
    return url;
}

bool HttpUrl::isLoopbackHost(std::string_view hostView) {
    std::string host = lower(hostView);
    if (host == "localhost")
        return true;
    in_addr v4{};
    // inet_pton takes four decimal parts only, so a name that starts with "127." stays a name.
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1)
        return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

bool HttpUrl::isAllowedForRequests(std::string_view text) {
    auto url = parse(text);
    if (!url)
        return false;
    return url->scheme == "https" || url->isLoopback();
}

}  // namespace engine
