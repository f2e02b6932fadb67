#pragma once

#include <string>

namespace engine {
class UiImage;
}

namespace Halvo {

/// Icons of list lines, looked up by name among the resource pictures.
struct ListIcon {
    /// Shows the picture `name` ("Sprites/Rewards/reward_111_1") in `image` when there is one
    /// (ResourceLoader::HasPicture); without one the image keeps what its template gave it.
    static bool setIfPresent(engine::UiImage& image, const std::string& name);
};

}  // namespace Halvo
