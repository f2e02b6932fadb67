#include "game/persistence/SaveDocument.h"

#include <algorithm>
#include <climits>
#include <string>

namespace Halvo {

int SaveDocument::nesting(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::string SaveDocument::kindOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::array:
            return "a JSON array";
        case nlohmann::json::value_t::string:
            return "a JSON text";
        case nlohmann::json::value_t::boolean:
            return "a JSON true or false";
        case nlohmann::json::value_t::null:
            return "a JSON null";
        case nlohmann::json::value_t::object:
            return "a JSON object";
        default:
            return "a JSON number";
    }
}

SaveDocument::Read SaveDocument::parse(std::string_view text) {
    Read out;
    if (nesting(text, kMaxNesting) > kMaxNesting) {
        out.problem = "it is nested more than " + std::to_string(kMaxNesting) +
                      " levels deep, deeper than any save";
        return out;
    }
    out.doc = nlohmann::json::parse(text, nullptr, false);
    if (out.doc.is_discarded()) {
        out.problem = "it is not valid JSON";
    } else if (!out.doc.is_object()) {
        out.problem = "it is " + kindOf(out.doc) + ", not a JSON object";
    }
    return out;
}

std::string SaveDocument::versionProblem(const nlohmann::json& doc, long long lowest,
                                         long long highest) {
    auto it = doc.find("version");
    if (it == doc.end())
        return "it has no \"version\"";
    const std::string range =
        "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    const bool huge = it->is_number_unsigned() &&
                      it->get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX);
    if (huge)
        return "its \"version\" is above " + std::to_string(highest) + "; it must be " + range;
    if (!it->is_number_integer())
        return "its \"version\" is " + kindOf(*it) + "; it must be " + range;
    const long long v = it->get<long long>();
    if (v < lowest || v > highest)
        return "its \"version\" is " + std::to_string(v) + "; it must be " + range;
    return {};
}

SaveDocument::Read SaveDocument::checkOutside(std::string_view text,
                                              const std::vector<std::string>& members) {
    Read out = parse(text);
    if (!out.ok())
        return out;
    for (const std::string& name : members) {
        if (!out.doc.contains(name)) {
            out.problem = "the member \"" + name + "\" is missing";
            return out;
        }
    }
    out.problem = versionProblem(out.doc, 0);
    return out;
}

}  // namespace Halvo
