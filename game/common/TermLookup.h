#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Halvo {

/// Turns a localisation term key ("stats/Stat_Score") into its text. An empty lookup leaves
/// the key itself, which is what a missing term shows anyway.
using TermLookup = std::function<std::string(const std::string&)>;

/// The text of `key` through `lookup`, or the key when there is no lookup.
inline std::string TermText(const TermLookup& lookup, const std::string& key) {
    return lookup ? lookup(key) : key;
}

/// The text of `key` through `lookup` with {0}, {1}, ... filled by the current language's rules
/// (plural choices, "{0, number}"), those of the registered localisation.
std::string TermFill(const TermLookup& lookup, const std::string& key,
                     const std::vector<std::string>& arguments);
/// `text` (already in the current language) with {name} filled by the current language's
/// rules.
std::string FillNamed(const std::string& text,
                      const std::map<std::string, std::string, std::less<>>& arguments);
/// TermFill with arguments by name ({X}, {Y}).
std::string TermFillNamed(const TermLookup& lookup, const std::string& key,
                          const std::map<std::string, std::string, std::less<>>& arguments);

}  // namespace Halvo
