/*
 * Loads settings from a JSON defaults file and an optional override file, and gives typed access
 * to them by dotted key. Both texts go through the same strict parsing, then the override is
 * merged into the defaults, which fix the known names and the kind of each value. The merge
 * records which file set each replaced value. The typed getters share one lookup and check, and
 * their errors use that record to name the file the value came from.
 */
#include "engine/platform/Config.h"

#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "engine/platform/FileReader.h"

namespace engine {
namespace {

using nlohmann::json;

std::string lineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Finds the first key given twice in one object while the parser runs: a plain parse keeps
// the last of them without a word, and the file's author would never learn which one counts.
class DuplicateKeys {
public:
    // Called by the parser at each event. The stack holds one entry per object still open, so the
    // same name in two sibling objects is no duplicate. Returning true keeps the value in the
    // parsed document.
    bool operator()(int, json::parse_event_t event, json& parsed) {
        using E = json::parse_event_t;
        if (event == E::object_start) {
            objects_.push_back({});
        } else if (event == E::object_end && !objects_.empty()) {
            objects_.pop_back();
        } else if (event == E::key && !objects_.empty()) {
            Object& top = objects_.back();
            top.last = parsed.get<std::string>();
            // insert() reports false for a name already seen in this object; later duplicates do
            // not replace the first one found.
            if (!top.keys.insert(top.last).second && first_.empty())
                first_ = path();
        }
        return true;
    }
    const std::string& first() const { return first_; }

private:
    struct Object {
        std::set<std::string> keys;
        std::string last;
    };
    // Joins the latest key of each open object, outermost first: {"a": {"b": 1, "b": 2}} gives
    // a.b. Lists add nothing to the path.
    std::string path() const {
        std::string out;
        for (const Object& o : objects_)
            out += (out.empty() ? "" : ".") + o.last;
        return out;
    }
    std::vector<Object> objects_;
    std::string first_;
};

json parseObject(std::string_view text, const std::string& file) {
    DuplicateKeys duplicates;
    json doc;
    try {
        // The parser takes its callback by value; without std::ref a copy would collect the
        // duplicates and the check below would see none.
        doc = json::parse(text, std::ref(duplicates));
    } catch (const json::parse_error& e) {
        throw ConfigError(file, lineAndColumn(text, e.byte) + ": not valid JSON");
    } catch (const json::exception&) {
        // Other parser errors, such as a number too large for a double, carry no byte position to
        // report.
        throw ConfigError(file, "not valid JSON");
    }
    if (!duplicates.first().empty())
        throw ConfigError(file, "setting \"" + duplicates.first() + "\" is given twice");
    if (!doc.is_object())
        throw ConfigError(file, "the top level must be a JSON object");
    return doc;
}

std::string readText(const std::filesystem::path& path) {
    FileReader::Result read = FileReader::read(path, FileReader::kConfigLimit);
    if (!read.text)
        throw ConfigError(path.string(), "cannot be read: " + read.error);
    return std::move(*read.text);
}

const char* kindOf(const json& j) {
    if (j.is_object())
        return "an object";
    if (j.is_array())
        return "a list";
    if (j.is_string())
        return "a text";
    if (j.is_boolean())
        return "true or false";
    // Has to come before the general number test, which accepts whole numbers too.
    if (j.is_number_integer())
        return "a whole number";
    if (j.is_number())
        return "a number";
    return "null";
}

// The default's kind decides: a default of 0.5 accepts 1, but a default of 5 refuses 5.5 and also
// 5.0. Whole numbers are not compared by type(), because the parser stores 3 as unsigned and -3 as
// signed, which are different types.
bool sameKind(const json& wanted, const json& given) {
    if (wanted.is_number_float())
        return given.is_number();
    if (wanted.is_number_integer())
        return given.is_number_integer();
    return wanted.type() == given.type();
}

}  // namespace

Config Config::load(const std::filesystem::path& defaultsPath,
                    const std::optional<std::filesystem::path>& overridePath) {
    const std::string defaults = readText(defaultsPath);
    if (!overridePath)
        return parse(defaults, defaultsPath.string());
    const std::string over = readText(*overridePath);
    return parse(defaults, defaultsPath.string(), over, overridePath->string());
}

Config Config::parse(std::string_view defaultsText, const std::string& defaultsName,
                     std::optional<std::string_view> overrideText,
                     const std::string& overrideName) {
    Config config;
    config.defaultsFile_ = defaultsName;
    config.values_ = parseObject(defaultsText, defaultsName);
    if (overrideText) {
        json over = parseObject(*overrideText, overrideName);
        config.merge(over, config.values_, "", overrideName);
    }
    return config;
}

// Walks the override and replaces values in place, going down into objects so that members the
// override leaves out keep their defaults. Lists are replaced whole. A null default accepts only
// null.
void Config::merge(const json& over, json& into, const std::string& prefix,
                   const std::string& file) {
    for (const auto& [name, value] : over.items()) {
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        auto it = into.find(name);
        if (it == into.end())
            throw ConfigError(file, "unknown setting \"" + key + "\"");
        if (!sameKind(*it, value)) {
            throw ConfigError(
                file, "setting \"" + key + "\" must be " + kindOf(*it) + ", not " + kindOf(value));
        }
        // sameKind() has passed, so the default is an object here too and the recursion can look
        // names up in it.
        if (value.is_object()) {
            merge(value, *it, key, file);
        } else {
            *it = value;
            overriddenBy_[key] = file;
        }
    }
}

// Follows one name per round: for "a.b" it looks up a, then b in what it found, and stops when the
// key is used up. An empty key gives the whole document. List elements cannot be reached, nor can
// a name that itself contains a dot.
const json* Config::find(std::string_view key) const {
    const json* at = &values_;
    while (!key.empty()) {
        std::size_t dot = key.find('.');
        std::string part(key.substr(0, dot));
        if (!at->is_object())
            return nullptr;
        auto it = at->find(part);
        if (it == at->end())
            return nullptr;
        at = &*it;
        key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    }
    return at;
}

bool Config::has(std::string_view key) const {
    return find(key) != nullptr;
}

// Returns a reference into values_, so it is valid only as long as this Config holds that value.
// The check is a plain function pointer, so the lambdas passed in cannot capture anything.
const json& Config::require(std::string_view key, const char* type, bool ok(const json&)) const {
    const json* j = find(key);
    if (!j)
        throw errorAt(key, "missing setting \"" + std::string(key) + "\"");
    if (!ok(*j)) {
        throw errorAt(
            key, "setting \"" + std::string(key) + "\" must be " + type + ", not " + kindOf(*j));
    }
    return *j;
}

std::string Config::string(std::string_view key) const {
    return require(key, "a text", [](const json& j) { return j.is_string(); }).get<std::string>();
}

int Config::integer(std::string_view key) const {
    const json& j =
        require(key, "a whole number", [](const json& j) { return j.is_number_integer(); });
    // Above the largest signed 64-bit value the parser keeps an unsigned number, which a
    // signed read would wrap into a negative one.
    const bool huge =
        j.is_number_unsigned() &&
        j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // The zero only avoids the signed read; huge alone then causes the error. With a 32-bit int,
    // 3000000000 is caught by huge and -3000000000 by the lower bound.
    auto v = huge ? std::int64_t{0} : j.get<std::int64_t>();
    if (huge || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        throw errorAt(key, "setting \"" + std::string(key) + "\" is out of range");
    }
    return static_cast<int>(v);
}

// Whole numbers pass as well, so a setting of 2 reads as 2.0.
double Config::number(std::string_view key) const {
    return require(key, "a number", [](const json& j) { return j.is_number(); }).get<double>();
}

bool Config::boolean(std::string_view key) const {
    return require(key, "true or false", [](const json& j) { return j.is_boolean(); }).get<bool>();
}

const json& Config::node(std::string_view key) const {
    return require(key, "an object or a list",
                   [](const json& j) { return j.is_object() || j.is_array(); });
}

// For "a.b.c" it tries a.b.c, then a.b, then a. merge() records replaced values but not the
// objects around them, so an object with some members overridden still reports the defaults file.
std::string Config::sourceOf(std::string_view key) const {
    // A key below an overridden one came from that override too.
    for (std::string_view k = key;;) {
        auto it = overriddenBy_.find(k);
        if (it != overriddenBy_.end())
            return it->second;
        std::size_t dot = k.rfind('.');
        if (dot == std::string_view::npos)
            break;
        k = k.substr(0, dot);
    }
    return defaultsFile_;
}

ConfigError Config::errorAt(std::string_view key, const std::string& problem) const {
    return ConfigError(sourceOf(key), problem);
}

}  // namespace engine
