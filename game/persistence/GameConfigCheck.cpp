#include "game/persistence/GameConfigCheck.h"

#include <cctype>
#include <initializer_list>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/HttpUrl.h"

namespace Halvo {
namespace {

// A control character (a NUL above all) would cut the value short wherever it passes through
// C strings, and is never typed on purpose.
bool hasControl(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

void requirePrintable(const engine::Config& config, const std::string& key) {
    if (hasControl(config.string(key))) {
        throw config.errorAt(key, "setting \"" + key + "\" must not hold control characters");
    }
}

void requireLength(const engine::Config& config, const char* key, std::size_t length) {
    requirePrintable(config, key);
    std::string value = config.string(key);
    if (!engine::crypto::isValidUtf8(value) || engine::utf8::characters(value) != length) {
        throw config.errorAt(key, std::string("setting \"") + key + "\" must have exactly " +
                                      std::to_string(length) + " characters");
    }
}

// One dot-separated part of a host name: 1 to 63 letters, digits and inner hyphens.
bool isLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    for (unsigned char c : label) {
        if (!std::isalnum(c) && c != '-')
            return false;
    }
    return true;
}

bool isHostName(std::string_view name) {
    if (name.empty() || name.size() > 253)
        return false;
    for (std::size_t start = 0;;) {
        std::size_t dot = name.find('.', start);
        if (!isLabel(name.substr(start, dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool isPort(std::string_view port) {
    if (port.empty() || port.size() > 5)
        return false;
    int value = 0;
    for (unsigned char c : port) {
        if (!std::isdigit(c))
            return false;
        value = value * 10 + (c - '0');
    }
    return value > 0 && value <= 65535;
}

// A host name or an IPv6 literal in brackets, with an optional port, and nothing that could
// add a path, a query or user information to the URL built from it.
bool isHost(const std::string& host) {
    if (host.find_first_of("/?#@") != std::string::npos)
        return false;
    if (!host.empty() && host.front() == '[')
        return engine::HttpUrl::parse("https://" + host).has_value();
    std::size_t colon = host.find(':');
    if (!isHostName(std::string_view(host).substr(0, colon)))
        return false;
    return colon == std::string::npos || isPort(std::string_view(host).substr(colon + 1));
}

void requireHost(const engine::Config& config, const char* key) {
    if (!isHost(config.string(key))) {
        throw config.errorAt(
            key, std::string("setting \"") + key + "\" must be a host name with an optional :port");
    }
}

// Plain http carries the day check and the feedback unprotected: only for a server on this
// machine (the tests' and the developer's own).
void requireLoopback(const engine::Config& config, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!engine::HttpUrl::isAllowedForRequests("http://" + config.string(key) + "/")) {
            // The file that asked for http is the one to fix.
            throw config.errorAt("server.scheme",
                                 std::string("setting \"") + key +
                                     "\" must be localhost, 127.x.x.x or [::1] when "
                                     "server.scheme is http");
        }
    }
}

void requireNotEmpty(const engine::Config& config, const char* key) {
    requirePrintable(config, key);
    if (config.string(key).empty()) {
        throw config.errorAt(key, std::string("setting \"") + key + "\" must not be empty");
    }
}

void requireOffsets(const engine::Config& config) {
    int low = config.integer("day.offsetMin");
    int high = config.integer("day.offsetMax");
    for (auto [key, v] : {std::pair{"day.offsetMin", low}, std::pair{"day.offsetMax", high}}) {
        if (v < 100000 || v > 999999) {
            throw config.errorAt(key,
                                 std::string("setting \"") + key + "\" must be a six-digit number");
        }
    }
    if (low >= high) {
        throw config.errorAt("day.offsetMax",
                             "setting \"day.offsetMax\" must be above day.offsetMin");
    }
}

// The debug panel's lock compares Base64 texts; a value that is not Base64 of the right size
// would lock the panel for good without a word.
void requireBase64(const engine::Config& config, const char* key, std::size_t minBytes,
                   std::size_t maxBytes) {
    auto bytes = engine::crypto::base64Decode(config.string(key));
    if (!bytes || bytes->size() < minBytes || bytes->size() > maxBytes) {
        throw config.errorAt(key, std::string("setting \"") + key + "\" must be Base64 of " +
                                      std::to_string(minBytes) +
                                      (minBytes == maxBytes ? "" : " or more") + " bytes");
    }
}

// Both values empty leave the debug panel without a lock; one of them alone is a mistake.
void requireDebugLock(const engine::Config& config) {
    const bool noSalt = config.string("debug.lockSalt").empty();
    const bool noHash = config.string("debug.lockHash").empty();
    if (noSalt && noHash)
        return;
    if (noSalt || noHash) {
        const char* empty = noSalt ? "debug.lockSalt" : "debug.lockHash";
        throw config.errorAt(empty, std::string("setting \"") + empty +
                                        "\" must be set with the other, or both left empty");
    }
    requireBase64(config, "debug.lockSalt", 1, 1024);
    requireBase64(config, "debug.lockHash", 20, 20);
}

// The store link is opened by the system as it is: only the store's own scheme or https, a
// host name, and a plain path, so that a configuration cannot point it at a local file or
// a program.
bool isStoreLink(const std::string& link) {
    std::string rest;
    for (const char* scheme : {"itms-apps://", "https://"}) {
        if (link.rfind(scheme, 0) == 0)
            rest = link.substr(std::string_view(scheme).size());
    }
    std::size_t slash = rest.find('/');
    if (rest.empty() || slash == std::string::npos || !isHost(rest.substr(0, slash)))
        return false;
    const std::string path = rest.substr(slash);
    if (path.find("..") != std::string::npos)
        return false;
    for (unsigned char c : path) {
        if (!std::isalnum(c) &&
            std::string_view("/-._~%").find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    }
    return true;
}

void requireStoreLink(const engine::Config& config, const char* key) {
    if (!isStoreLink(config.string(key))) {
        throw config.errorAt(key, std::string("setting \"") + key +
                                      "\" must be an itms-apps:// or https:// link to a host");
    }
}

// Every text under `key` (an object of identifiers) must be printable and not empty.
void requireIdentifiers(const engine::Config& config, const std::string& key) {
    const auto& node = config.node(key);
    if (!node.is_object())
        return;  // GameConfig names that problem when it reads the list
    for (const auto& [name, value] : node.items()) {
        if (value.is_string() && hasControl(value.get<std::string>())) {
            const std::string at = key + "." + name;
            throw config.errorAt(at, "setting \"" + at + "\" must not hold control characters");
        }
    }
}

// Pages handed to the system's URL opener: only a well-formed https link, or none.
void requireOpenableUrl(const engine::Config& config, const std::string& key) {
    const std::string url = config.string(key);
    auto parsed = engine::HttpUrl::parse(url);
    if (!url.empty() && (!parsed || parsed->scheme != "https"))
        throw config.errorAt(key, "setting \"" + key + "\" must be empty or an https URL");
}

void requireAds(const engine::Config& config) {
    config.boolean("ads.fill");
    const std::string result = config.string("ads.result");
    if (result != "finished" && result != "failed" && result != "skipped") {
        throw config.errorAt("ads.result",
                             "setting \"ads.result\" must be finished, failed or skipped");
    }
    const int seconds = config.integer("ads.countdownSeconds");
    if (seconds < 1 || seconds > 120) {
        throw config.errorAt("ads.countdownSeconds",
                             "setting \"ads.countdownSeconds\" must be 1 to 120");
    }
}

}  // namespace

void GameConfigCheck::run(const engine::Config& config) {
    requireLength(config, "save.passPhrase", 12);
    requireLength(config, "server.checkSalt", 7);
    std::string scheme = config.string("server.scheme");
    if (scheme != "https" && scheme != "http") {
        throw config.errorAt("server.scheme", "setting \"server.scheme\" must be https or http");
    }
    requireHost(config, "server.dayHost");
    requireHost(config, "server.apiHost");
    if (scheme == "http")
        requireLoopback(config, {"server.dayHost", "server.apiHost"});
    requireOffsets(config);
    requireNotEmpty(config, "app.applicationId");
    requireNotEmpty(config, "app.productName");
    requireNotEmpty(config, "app.versionName");
    requireNotEmpty(config, "ads.gameId");
    requireNotEmpty(config, "ads.rewardedPlacement");
    requireStoreLink(config, "app.iosStoreLink");
    if (config.integer("app.versionCode") < 1) {
        throw config.errorAt("app.versionCode",
                             "setting \"app.versionCode\" must be a whole number from 1");
    }
    requireIdentifiers(config, "social.leaderboards");
    requireIdentifiers(config, "social.achievements");
    requireOpenableUrl(config, "app.desktopStoreUrl");
    requireOpenableUrl(config, "app.privacyPolicyUrl");
    requireAds(config);
    requireDebugLock(config);
}

}  // namespace Halvo
