#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Preferences.h"

namespace engine {

/// The stored form of preferences: a JSON object {"format": "halvo-preferences", "version": 1,
/// "values": {key: value}} where strings are JSON strings, integers JSON integers and floats
/// JSON numbers with a fraction part.
class PreferencesFormat {
public:
    /// What parse() could make of a text.
    struct Parsed {
        Preferences::Values values;
        int skipped = 0;        ///< entries of no supported type, or floats out of range
        std::string problem;    ///< empty when everything was read
        bool readable = false;  ///< false when nothing could be read at all
    };

    /// The text for `values`.
    static std::string serialise(const Preferences::Values& values);
    /// Reads a text written by serialise(); never throws.
    static Parsed parse(std::string_view text);
};

}  // namespace engine
