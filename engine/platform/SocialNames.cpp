/*
 * Checks names and user ids, derives file names and new ids through the crypto helpers, and asks
 * the system for default user and host names, with fixed words to fall back on.
 */
#include "engine/platform/SocialNames.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/Crypto.h"

namespace engine {
namespace {

// Explicit ASCII ranges keep the answer independent of the locale and refuse every byte of a
// multi-byte character.
bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

bool SocialNames::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 100)
        return false;
    for (char c : name) {
        if (!isNameChar(c))
            return false;
    }
    return true;
}

std::string SocialNames::fileStem(std::string_view name) {
    return crypto::hexLower(crypto::sha256(name));
}

bool SocialNames::isValidUserId(std::string_view id) {
    if (id.size() != 32)
        return false;
    for (char c : id) {
        if (!isLowerHex(c))
            return false;
    }
    return true;
}

std::string SocialNames::newUserId() {
    // 16 bytes at two digits each give the 32 characters isValidUserId demands; change both
    // together.
    return crypto::hexLower(crypto::randomBytes(16));
}

std::string SocialNames::systemUserName() {
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r also returns 0 when no entry matches, leaving found null. The name points into
    // buffer, so it is copied into the returned string.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found &&
        found->pw_name && *found->pw_name) {
        return found->pw_name;
    }
    return "Player";
}

std::string SocialNames::hostName() {
    char name[256] = {};
    // The last byte stays zero, so even a truncated name is terminated.
    if (gethostname(name, sizeof name - 1) == 0 && name[0] != '\0')
        return name;
    return "desktop";
}

}  // namespace engine
