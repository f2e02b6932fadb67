#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"

namespace Halvo {

/// The game's way to its resources by path: the text resources ("lb_filler") and the
/// pictures under "Sprites/". The application installs the device's resources at start-up;
/// without them every resource is absent.
class ResourceLoader {
public:
    /// Installs the resources (not owned; they must outlive their use). Null removes them.
    static void Install(engine::Resources* resources);
    /// The installed resources, or null.
    static engine::Resources* Installed();

    /// The text resource at `path`, or nullopt when absent.
    static std::optional<std::string> Text(const std::string& path);
    /// The lines of the text resource at `path` (see engine::Resources::lines).
    static std::vector<std::string> Lines(const std::string& path);
    /// The picture under `name` ("Sprites/Rewards/reward_Focus"), or null when absent.
    static std::shared_ptr<const engine::Picture> Picture(const std::string& name);
};

}  // namespace Halvo
