#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class UiImage;
}

namespace Halvo {

/// Icons of list lines, looked up by name among the resource pictures.
struct ListIcon {
    /// How the picture of something still locked (a mode, an achievement) is tinted: darker
    /// and see-through, so what is open shows in full colour beside it.
    static constexpr engine::Color LockedTint{0.5f, 0.5f, 0.56f, 0.65f};

    /// Shows the picture `name` ("Sprites/Rewards/reward_111_1") in `image` when there is one
    /// (ResourceLoader::HasPicture); without one the image keeps what its template gave it.
    static bool setIfPresent(engine::UiImage& image, const std::string& name);
};

}  // namespace Halvo
