#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The device's key/value preferences: strings, 32-bit integers and floats by key, read and
/// written in memory and kept by flush(). A key holds one value of one type; reading it as
/// another type gives the fallback, as a missing key does. Main thread only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Preferences() = default;

    /// The string under `key`, or `fallback` when absent or not a string.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The integer under `key`, or `fallback` when absent or not an integer.
    int getInt(std::string_view key, int fallback = 0) const;
    /// The float under `key`, or `fallback` when absent or not a float.
    float getFloat(std::string_view key, float fallback = 0.0f) const;

    /// Stores a string. Keys and values must be valid UTF-8: anything else is refused with a
    /// logged error and false, and the previous value stays.
    bool setString(std::string_view key, std::string_view value);
    /// Stores an integer (false only for a key that is not valid UTF-8).
    bool setInt(std::string_view key, int value);
    /// Stores a float; NaN and infinities are refused (they have no stored form).
    bool setFloat(std::string_view key, float value);

    /// Whether any value is stored under `key`.
    bool hasKey(std::string_view key) const;
    /// Removes `key` if present.
    void deleteKey(std::string_view key);
    /// Removes every key.
    void deleteAll();

    /// Writes the values to lasting storage. Returns false, with a logged error, when that
    /// failed; the values in memory and in storage are then unchanged.
    virtual bool flush() = 0;

    /// Every value, for inspection and for the stored form.
    const Values& values() const { return values_; }

protected:
    /// Replaces every value without marking a change (used when loading).
    void replaceAll(Values values) { values_ = std::move(values); }
    bool dirty() const { return dirty_; }
    void markClean() { dirty_ = false; }
    /// Marks the values as not yet kept (a write of them failed).
    void markChanged() { dirty_ = true; }

private:
    bool store(std::string_view key, Value value);

    Values values_;
    bool dirty_ = false;
};

}  // namespace engine
