#pragma once

#include <string>

namespace bench {

/// `text` as one field of the results file: quoted when it holds a separator or a quote.
inline std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace bench
