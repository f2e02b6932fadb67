#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/Crypto.h"

namespace Halvo {

/// A fresh IV with the key PBKDF2-HMAC-SHA1 derives from it and a password.
struct IvAndKey {
    engine::crypto::Bytes iv;
    engine::crypto::Bytes key;
};

/// The IV and key of the next save, derived ahead of it. The key's thousand PBKDF2 rounds cost
/// more than all the rest of a save; a worker thread derives the next pair while the game plays,
/// so the frame that saves only encrypts. Without a pair ready for the password (the first save,
/// another password, saves that follow faster than the worker), the pair is derived at once.
/// Each pair is handed out once: no two saves share an IV. The last few handed out are kept,
/// so that reading back what was just written (the cloud's copy) skips its derivation too.
class SaveKeys {
public:
    /// Starts making pairs for `password` ahead, so that even the first save finds one.
    static void prepare(std::string_view password);
    /// A pair for `password`: the one made ahead when it is ready, else one derived now.
    static IvAndKey take(std::string_view password);
    /// The key of one of the last pairs handed out for `password`, found by its IV: a text
    /// this process wrote lately reads back without a derivation.
    static std::optional<engine::crypto::Bytes> knownKey(std::string_view password,
                                                         const engine::crypto::Bytes& iv);
    /// Whether a pair for `password` is waiting (for tests, which wait for the worker).
    static bool readyFor(std::string_view password);
    /// How many pairs were derived on the caller's thread because none was ready.
    static std::uint64_t derivedOnTheSpot();
    /// Derives a pair on the caller's thread.
    static IvAndKey derive(std::string_view password);
};

}  // namespace Halvo
