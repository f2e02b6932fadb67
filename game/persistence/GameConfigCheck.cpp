#include "game/persistence/GameConfigCheck.h"

#include <cctype>

#include "engine/platform/Crypto.h"

namespace Halvo {
namespace {

std::size_t characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

void requireLength(const engine::Config& config, const char* key, std::size_t length) {
    std::string value = config.string(key);
    if (!engine::crypto::isValidUtf8(value) || characters(value) != length) {
        throw config.errorAt(key, std::string("setting \"") + key + "\" must have exactly " +
                                      std::to_string(length) + " characters");
    }
}

bool isHost(const std::string& host) {
    if (host.empty())
        return false;
    std::size_t colon = host.find(':');
    std::string name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-')
        return false;
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '.' && c != '-')
            return false;
    }
    if (colon == std::string::npos)
        return true;
    std::string port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5)
        return false;
    for (unsigned char c : port) {
        if (!std::isdigit(c))
            return false;
    }
    return std::stoi(port) > 0 && std::stoi(port) <= 65535;
}

void requireHost(const engine::Config& config, const char* key) {
    if (!isHost(config.string(key))) {
        throw config.errorAt(
            key, std::string("setting \"") + key + "\" must be a host name with an optional :port");
    }
}

void requireNotEmpty(const engine::Config& config, const char* key) {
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
    requireOffsets(config);
    requireNotEmpty(config, "app.applicationId");
    requireNotEmpty(config, "app.productName");
    requireNotEmpty(config, "ads.gameId");
}

}  // namespace Halvo
