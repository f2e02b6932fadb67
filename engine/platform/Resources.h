#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Picture.h"

namespace engine {

/// Resources loaded by path: text resources read from the assets folder ("lb_filler" is the
/// file assets/lb_filler.txt) and pictures by name ("Sprites/Rewards/reward_Focus"), which
/// the art code registers at start-up. Main thread only.
class Resources {
public:
    /// Text resources come from `assetsFolder`.
    explicit Resources(std::filesystem::path assetsFolder);

    /// The text resource at `path` (relative, without the ".txt"), or nullopt when it is
    /// absent, unreadable, not valid UTF-8, or the path is absolute or climbs out of the
    /// assets folder ("..").
    std::optional<std::string> text(std::string_view path) const;
    /// The text resource at `path` split into lines at every CR LF, lone CR or lone LF, in
    /// file order. Every line counts, empty ones too (so a final line break gives a last,
    /// empty line). No lines when the resource is absent.
    std::vector<std::string> lines(std::string_view path) const;

    /// Registers (or replaces) the picture under `name`. A null picture removes the name.
    void addPicture(const std::string& name, std::shared_ptr<const Picture> picture);
    /// The picture under `name`, or null when absent.
    std::shared_ptr<const Picture> picture(std::string_view name) const;
    /// Whether a picture is registered under `name`.
    bool hasPicture(std::string_view name) const { return picture(name) != nullptr; }

    /// The folder text resources are read from.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures_;
};

}  // namespace engine
