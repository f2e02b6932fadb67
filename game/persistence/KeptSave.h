#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Halvo {

/// A save the game could not read whole is kept before anything may replace it: in a slot of
/// the device preferences of its own and in a file beside them, once per content (starting
/// again with the same damaged save keeps nothing new). The player is told where it is.
class KeptSave {
public:
    /// A stored slot that cannot be decrypted or parsed. `decrypted` is the document's text
    /// when decryption worked, so the player can repair it and import it again.
    static void keep(const std::string& slot, const std::string& storedText,
                     const std::string& reason,
                     const std::optional<std::string>& decrypted = std::nullopt);
    /// A document that parsed but whose records were partly not understood.
    static void keepDocument(const std::string& json, const std::vector<std::string>& problems);

    /// Where the last kept document went (empty when nothing was kept this run).
    static std::filesystem::path lastKeptFile();
};

}  // namespace Halvo
