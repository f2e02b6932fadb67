#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvo_server {

/// A decoded application/x-www-form-urlencoded body, fields in order.
class Form {
public:
    /// Decodes `body`; nullopt for a bad %-escape, a field without "=", an empty name or
    /// more than `maxFields` fields. "+" is a space.
    static std::optional<Form> parse(std::string_view body, std::size_t maxFields);

    /// The value of the only field called `name`; nullopt when it is missing or repeated.
    std::optional<std::string> single(std::string_view name) const;
    std::size_t size() const { return fields_.size(); }
    /// Every field as (name, value), in the body's order.
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace halvo_server
