#include "engine/platform/PreferencesFormat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;
constexpr const char* kFormat = "halvo-preferences";

std::optional<Preferences::Value> valueOf(const json& j) {
    if (j.is_string())
        return Preferences::Value{j.get<std::string>()};
    if (j.is_number_float()) {
        // A number beyond the float range would become an infinity, which has no stored form.
        const double v = j.get<double>();
        if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
            return std::nullopt;
        return Preferences::Value{static_cast<float>(v)};
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            return Preferences::Value{static_cast<int>(v)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string PreferencesFormat::serialise(const Preferences::Values& values) {
    json stored = json::object();
    for (const auto& entry : values) {
        // A lambda does not capture a structured binding in every compiler we build with.
        const std::string& key = entry.first;
        // A float becomes a JSON float, so 3.0f is written as 3.0 and reads back as a float, not
        // as the integer 3.
        std::visit([&](const auto& v) { stored[key] = v; }, entry.second);
    }
    json doc = {{"format", kFormat}, {"version", 1}, {"values", std::move(stored)}};
    // dump() throws on a string that is not valid UTF-8, so keys and strings must be checked
    // before they get here.
    return doc.dump(1, '\t') + "\n";
}

PreferencesFormat::Parsed PreferencesFormat::parse(std::string_view text) {
    Parsed out;
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        out.problem = "not valid JSON";
        return out;
    }
    // The object test must come first, since indexing another JSON kind by key throws.
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat ||
        !doc.contains("values") || !doc["values"].is_object()) {
        out.problem = "not a preferences document";
        return out;
    }
    out.readable = true;
    for (const auto& [key, j] : doc["values"].items()) {
        if (auto v = valueOf(j)) {
            out.values.emplace(key, std::move(*v));
        } else {
            ++out.skipped;
        }
    }
    if (out.skipped > 0) {
        out.problem = std::to_string(out.skipped) + " value(s) of an unsupported type";
    }
    return out;
}

}  // namespace engine
