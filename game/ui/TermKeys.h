#pragma once

#include <string_view>
#include <vector>

namespace Halvo {

/// The central list of the term keys ("category/name") the game's texts are looked up by.
class TermKeys {
public:
    /// Every key, grouped by category.
    static const std::vector<std::string_view>& All();
    /// Whether `key` is in the list.
    static bool Contains(std::string_view key);
};

}  // namespace Halvo
