#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"
#include "game/services/DrawnPictures.h"

namespace Halvo {

/// The pictures the game paints in code, on the root object: an icon for every mode
/// ("Sprites/Gamemodes/" + its sprite name) and a medal for every achievement
/// ("Sprites/Achievements/achievement_<id>_<rank>"), named from the catalogues when the root is
/// made. It registers itself as the DrawnPictures service in every front-end; where the
/// front-end draws (a SpriteLibrary is registered), it paints them into its sprites too.
class GamePictures : public engine::Component, public DrawnPictures {
public:
    /// Pixels on a side of each picture: sharp at the largest size a screen shows them.
    static constexpr int kPixels = 128;

    void awake() override;
    void onDestroy() override;

    bool has(std::string_view name) const override;
    /// Every name, sorted.
    std::vector<std::string> names() const { return {names_.begin(), names_.end()}; }

    /// The pictures of the current catalogues, painted at `px` pixels a side.
    static std::vector<engine::Sprite> paintAll(int px = kPixels);

private:
    std::set<std::string, std::less<>> names_;
};

}  // namespace Halvo
