#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A configuration file that cannot be used. what() is "<file>: <problem>"; it names keys but
/// never prints a value, since some values are secrets. The application reports it and exits
/// with code 2.
class ConfigError : public std::runtime_error {
public:
    ConfigError(const std::string& file, const std::string& problem)
        : std::runtime_error(file + ": " + problem), file_(file), problem_(problem) {}
    const std::string& file() const { return file_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string problem_;
};

/// The configuration values: a JSON file of defaults (shipped in assets/) and an optional
/// override file that may replace any of them. Keys are dotted paths into nested objects
/// ("server.dayHost"). Immutable once loaded; cheap to copy.
class Config {
public:
    /// Reads the defaults, then the override (when given). Throws ConfigError naming the file
    /// for a file that cannot be read, is not JSON (with line and column), is not an object,
    /// or (override only) holds a key the defaults lack or a value of another type.
    static Config load(const std::filesystem::path& defaultsPath,
                       const std::optional<std::filesystem::path>& overridePath = std::nullopt);

    /// As load(), from texts already read; `defaultsName` and `overrideName` name them in
    /// messages.
    static Config parse(std::string_view defaultsText, const std::string& defaultsName,
                        std::optional<std::string_view> overrideText = std::nullopt,
                        const std::string& overrideName = {});

    /// Whether `key` names a value.
    bool has(std::string_view key) const;

    /// The text at `key`. Throws ConfigError (naming the file it came from) when the key is
    /// missing or holds another type; the same holds for the getters below.
    std::string string(std::string_view key) const;
    /// The integer at `key` (must fit 32 bits).
    int integer(std::string_view key) const;
    /// The number at `key` (integers are accepted).
    double number(std::string_view key) const;
    /// The flag at `key`.
    bool boolean(std::string_view key) const;
    /// The object or list at `key`, for values made of several parts.
    const nlohmann::json& node(std::string_view key) const;

    /// The file that gave the value at `key` (the defaults' when nothing overrode it).
    std::string sourceOf(std::string_view key) const;

    /// A ConfigError about the value at `key`, naming the file it came from.
    ConfigError errorAt(std::string_view key, const std::string& problem) const;

private:
    const nlohmann::json* find(std::string_view key) const;
    const nlohmann::json& require(std::string_view key, const char* type,
                                  bool ok(const nlohmann::json&)) const;
    void merge(const nlohmann::json& over, nlohmann::json& into, const std::string& prefix,
               const std::string& file);

    nlohmann::json values_ = nlohmann::json::object();
    std::string defaultsFile_;
    std::map<std::string, std::string, std::less<>> overriddenBy_;
};

}  // namespace engine
