#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An http or https URL taken apart the way the HTTP client needs it: the scheme, the host
/// (lower case, an IPv6 literal without its brackets), the port and the rest. Nothing else
/// is accepted: no user information before the host (it hides where a request really goes),
/// no empty host, no characters outside a host name.
struct HttpUrl {
    std::string scheme;  ///< "http" or "https"
    std::string host;    ///< lower case; "::1" for "[::1]"
    int port = 0;        ///< the given port, or 80 / 443 by scheme
    bool ipv6 = false;   ///< the host was written as a bracketed IPv6 literal
    std::string target;  ///< path, query and fragment as written ("/" when empty)

    /// Parses `url`; nullopt when it is not an http(s) URL of the shape above.
    static std::optional<HttpUrl> parse(std::string_view url);

    /// True when `host` names this machine only: "localhost", an IPv4 literal in 127.0.0.0/8
    /// (four decimal parts, so "127.attacker.example" and "127.0.0.1.nip.io" are names of
    /// other machines) or the IPv6 literal ::1. `host` is as in HttpUrl::host (no brackets).
    static bool isLoopbackHost(std::string_view host);

    /// True when this URL's host is a loopback host (see isLoopbackHost).
    bool isLoopback() const { return isLoopbackHost(host); }

    /// The rule every request of the game follows: https to any host, plain http to a
    /// loopback host only. False for anything parse() refuses.
    static bool isAllowedForRequests(std::string_view url);
};

}  // namespace engine
