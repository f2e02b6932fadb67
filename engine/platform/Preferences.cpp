/*
 * Keeps typed values in one map, with a dirty flag for changes. The setters for strings and floats
 * check their value first, and all setters then go through store(), which checks the key and
 * raises the flag only when something really changes. The getters look up without converting or
 * logging.
 */
#include "engine/platform/Preferences.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"

namespace engine {

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::string(fallback);
    if (const auto* s = std::get_if<std::string>(&it->second))
        return *s;
    return std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    // No conversion between numbers: after setFloat("x", 3.0f), getInt("x", 7) gives 7.
    if (const auto* i = std::get_if<int>(&it->second))
        return *i;
    return fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    if (const auto* f = std::get_if<float>(&it->second))
        return *f;
    return fallback;
}

bool Preferences::setString(std::string_view key, std::string_view value) {
    // Checked here because store() validates only the key.
    if (!crypto::isValidUtf8(value)) {
        Log::error("Preferences: the value for \"{}\" is not valid UTF-8; not stored", key);
        return false;
    }
    return store(key, std::string(value));
}

bool Preferences::setInt(std::string_view key, int value) {
    return store(key, value);
}

bool Preferences::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::error("Preferences: the float for \"{}\" is not finite; not stored", key);
        return false;
    }
    return store(key, value);
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::deleteAll() {
    // Nothing to remove means no change, so the flag keeps its state, as in deleteKey() for an
    // absent key.
    if (values_.empty())
        return;
    values_.clear();
    dirty_ = true;
}

bool Preferences::store(std::string_view key, Value value) {
    if (!crypto::isValidUtf8(key)) {
        Log::error("Preferences: a key that is not valid UTF-8 was refused");
        return false;
    }
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Variants compare type before value, so int 1 over float 1.0 is a change and replaces the
        // type too, while int 1 over int 1 leaves the flag alone.
        if (it->second == value)
            return true;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
    return true;
}

}  // namespace engine
