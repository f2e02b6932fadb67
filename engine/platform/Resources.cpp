/*
 * Serves text files from the assets folder and pictures from a map in memory. text() checks the
 * path before it touches the disk and returns only valid UTF-8; lines() splits what text() gives,
 * so it shares those checks and log messages. picture() reads no file: it finds only what
 * addPicture() registered before, and shares ownership with the caller.
 */
#include "engine/platform/Resources.h"

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

// A resource path stays inside the assets folder: relative, no "..", no empty name.
bool isSafe(std::string_view path) {
    // A NUL would end the name early in a system call and drop the ".txt" that text() appends.
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return false;
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    // Compared part by part: "a/../b" is refused, while a name such as "a..b" passes.
    for (const auto& part : p) {
        if (part == "..")
            return false;
    }
    return true;
}

}  // namespace

Resources::Resources(std::filesystem::path assetsFolder) : folder_(std::move(assetsFolder)) {}

std::optional<std::string> Resources::text(std::string_view path) const {
    if (!isSafe(path)) {
        Log::error("Resources: refused the text resource path \"{}\"", path);
        return std::nullopt;
    }
    auto read = FileReader::read(folder_ / (std::string(path) + ".txt"), FileReader::kTableLimit);
    if (!read.text) {
        // A missing file gives nullopt without a log entry; other failures are logged.
        if (read.failure != FileReader::Failure::Missing)
            Log::error("Resources: cannot read the text resource \"{}\": {}", path, read.error);
        return std::nullopt;
    }
    std::optional<std::string> content = std::move(read.text);
    if (!crypto::isValidUtf8(*content)) {
        Log::error("Resources: the text resource \"{}\" is not valid UTF-8", path);
        return std::nullopt;
    }
    return content;
}

std::vector<std::string> Resources::lines(std::string_view path) const {
    std::vector<std::string> out;
    auto content = text(path);
    // An unreadable resource gives no lines at all, whereas an empty file gives one empty line.
    if (!content)
        return out;
    std::string line;
    const std::string& s = *content;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            // Steps over the second half of "\r\n" so that the pair counts as one break.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            out.push_back(std::move(line));
            line.clear();
        } else {
            line += s[i];
        }
    }
    // The text after the last break is always added: "a\r\nb\n" gives "a", "b" and "".
    out.push_back(std::move(line));
    return out;
}

void Resources::addPicture(const std::string& name, std::shared_ptr<const Picture> picture) {
    // A null picture unregisters the name, so the map never holds null.
    if (!picture) {
        pictures_.erase(name);
        return;
    }
    pictures_[name] = std::move(picture);
}

std::shared_ptr<const Picture> Resources::picture(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second;
}

}  // namespace engine
