#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Halvo {

/// Fills the placeholders of localised texts. Unknown or malformed placeholders stay as they
/// are: a translation with a typo must still show something rather than throw.
class TermFormat {
public:
    /// Replaces every "{name}" by its value.
    static std::string Named(std::string text,
                             const std::vector<std::pair<std::string, std::string>>& values);
    /// Replaces every "{0}", "{1}", ... by the value at that index.
    static std::string Positional(const std::string& text, const std::vector<std::string>& values);
};

}  // namespace Halvo
