#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Halvo {

/// Lenient reads of save records: a member that is missing or of the wrong type leaves the
/// target as it was, so a damaged or foreign document loads what it can and never throws.
struct JsonFields {
    /// The member `key` of `j`, or null when `j` is no object or has no such member.
    static const nlohmann::json* member(const nlohmann::json& j, std::string_view key) {
        if (!j.is_object())
            return nullptr;
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    /// Reads a 32-bit integer (an integral JSON number in range); false leaves `out` alone.
    static bool read(const nlohmann::json& j, std::string_view key, int& out) {
        const nlohmann::json* m = member(j, key);
        if (!m || !m->is_number_integer())
            return false;
        const auto v = m->get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(v);
        return true;
    }
    /// The 32-bit integer member `key`, or `fallback` when there is none. Throws
    /// std::invalid_argument for a member that is no integer in range (a fraction, 1e70), so
    /// the record it belongs to is reported as damaged instead of read as a wrapped number.
    static int integerOr(const nlohmann::json& j, std::string_view key, int fallback) {
        const nlohmann::json* m = member(j, key);
        if (!m)
            return fallback;
        int out = 0;
        if (!read(j, key, out))
            throw std::invalid_argument("\"" + std::string(key) + "\" is no 32-bit integer");
        return out;
    }
    /// Reads a non-negative 32-bit integer (a count); false leaves `out` alone.
    static bool readCount(const nlohmann::json& j, std::string_view key, int& out) {
        int v = 0;
        if (!read(j, key, v) || v < 0)
            return false;
        out = v;
        return true;
    }
    /// Reads a finite number; false leaves `out` alone.
    static bool read(const nlohmann::json& j, std::string_view key, float& out) {
        const nlohmann::json* m = member(j, key);
        if (!m || !m->is_number())
            return false;
        const double v = m->get<double>();
        if (!(v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max()))
            return false;
        out = static_cast<float>(v);
        return true;
    }
    static bool read(const nlohmann::json& j, std::string_view key, bool& out) {
        const nlohmann::json* m = member(j, key);
        if (!m || !m->is_boolean())
            return false;
        out = m->get<bool>();
        return true;
    }
    static bool read(const nlohmann::json& j, std::string_view key, std::string& out) {
        const nlohmann::json* m = member(j, key);
        if (!m || !m->is_string())
            return false;
        out = m->get<std::string>();
        return true;
    }
};

}  // namespace Halvo
