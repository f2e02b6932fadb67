#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"

namespace Halvo {

/// The game's way to its resources by path: the text resources ("lb_filler") and the
/// pictures under "Sprites/", read from the resources registered in the running engine
/// (Engine::setService<engine::Resources>; the application registers the device's resources
/// at start-up). Without them every resource is absent.
class ResourceLoader {
public:
    /// The text resource at `path`, or nullopt when absent.
    static std::optional<std::string> Text(const std::string& path);
    /// The lines of the text resource at `path` (see engine::Resources::lines).
    static std::vector<std::string> Lines(const std::string& path);
    /// The picture under `name` ("Sprites/Rewards/reward_Focus"), or null when absent.
    static std::shared_ptr<const engine::Picture> Picture(const std::string& name);
    /// Whether there is a picture under `name`: a resource picture, or one the game paints
    /// itself (DrawnPictures). Answers alike headless and in the window.
    static bool HasPicture(const std::string& name);
};

}  // namespace Halvo
