#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Halvo {

/// The code lock over the testers' panel: its object covers what it hides until the right code
/// is given, then destroys itself for the rest of the scene. The salt and the expected hash
/// are configuration values (Base64; the hash is of 20 bytes). The game has no editor, so
/// the lock has no editor-only behaviour: it is never switched off by itself, and a wrong
/// code is not logged.
class DestroyOnPassword : public engine::Component {
public:
    static constexpr int kIterations = 10000;
    static constexpr std::size_t kHashBytes = 20;

    std::string salt;  ///< Base64
    std::string hash;  ///< Base64 of 20 bytes

    /// True when PBKDF2-HMAC-SHA1 of `input` over the salt matches the hash. An unreadable
    /// salt matches nothing.
    static bool Matches(const std::string& input, const std::string& salt, const std::string& hash);
    /// The right code destroys the lock's object; any other does nothing.
    void Unlock(const std::string& input);
};

}  // namespace Halvo
