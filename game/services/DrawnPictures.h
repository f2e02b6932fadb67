#pragma once

#include <string_view>

namespace Halvo {

/// The pictures the game paints itself (the modes' icons, the achievements' pictures), known by
/// their resource names ("Sprites/Gamemodes/BasicStage"). The root registers one in the engine
/// in every front-end, so a screen picks the same pictures headless and in the window; only a
/// front-end that draws gets their pixels.
class DrawnPictures {
public:
    virtual ~DrawnPictures() = default;
    /// Whether the game paints a picture under `name`.
    virtual bool has(std::string_view name) const = 0;
};

}  // namespace Halvo
