#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Halvo {

/// The checks a save document's text passes before anything reads it as a save, shared by the
/// stored slot, the cloud's copy and the player's backup.
struct SaveDocument {
    /// The deepest nesting of arrays and objects a document may have. The save's own shape
    /// needs four levels; the rest is room for records a newer game adds.
    static constexpr int kMaxNesting = 32;
    /// The highest version an outside document may carry: every write stores one above the
    /// last, and the version is a 32-bit number.
    static constexpr long long kMaxVersion = INT_MAX - 1;

    /// The outcome of a check: the parsed document, or why it cannot be read.
    struct Read {
        nlohmann::json doc;
        std::string problem;  ///< empty when `doc` is a usable object
        bool ok() const { return problem.empty(); }
    };

    /// Parses `text` as a JSON object. Text nested deeper than kMaxNesting is refused before
    /// any recursive step sees it; valid JSON that is no object says what it is instead.
    static Read parse(std::string_view text);

    /// Why the member "version" of `doc` is no whole number from `lowest` to `highest`; empty
    /// when it is one.
    static std::string versionProblem(const nlohmann::json& doc, long long lowest,
                                      long long highest = kMaxVersion);

    /// The checks of an outside document (the player's backup): parse(), every one of
    /// `members`, and a version from 0 to kMaxVersion.
    static Read checkOutside(std::string_view text, const std::vector<std::string>& members);

    /// The deepest nesting of arrays and objects in `text`, counted without parsing (brackets
    /// inside strings do not count); stops counting once past `limit`.
    static int nesting(std::string_view text, int limit);

    /// "a JSON array", "a JSON number", ...: what kind of value `j` is, for messages.
    static std::string kindOf(const nlohmann::json& j);
};

}  // namespace Halvo
