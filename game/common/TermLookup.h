#pragma once

#include <functional>
#include <string>

namespace Halvo {

/// Turns a localisation term key ("stats/Stat_Score") into its text. An empty lookup leaves
/// the key itself, which is what a missing term shows anyway.
using TermLookup = std::function<std::string(const std::string&)>;

/// The text of `key` through `lookup`, or the key when there is no lookup.
inline std::string TermText(const TermLookup& lookup, const std::string& key) {
    return lookup ? lookup(key) : key;
}

}  // namespace Halvo
