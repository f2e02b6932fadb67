#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The names the social service takes from outside (saved-game slots, leaderboard and
/// achievement identifiers, account names, user identifiers found in the cloud folder) and
/// how they become file names: never as they are, always as a digest.
class SocialNames {
public:
    /// Whether `name` may name a saved game, a leaderboard or an achievement: 1 to 100
    /// characters, each a letter, a digit or one of "-._~".
    static bool isValidName(std::string_view name);

    /// The file name stem for `name`: the 64 lower-case hexadecimal digits of its SHA-256.
    static std::string fileStem(std::string_view name);

    /// Whether `id` has the form of a user identifier this service makes.
    static bool isValidUserId(std::string_view id);
    /// A new user identifier: 32 lower-case hexadecimal digits from the cryptographic random
    /// source.
    static std::string newUserId();

    /// The name of the user running the program ($USER, else the password database), or
    /// "Player" when neither gives one.
    static std::string systemUserName();
    /// The machine's host name, or "desktop" when it has none.
    static std::string hostName();
};

}  // namespace engine
