#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// One named picture: its pixels, how many pixels make one world unit, and the border in pixels
/// that a sliced (nine-part) interface image keeps unstretched.
struct Sprite {
    std::string name;
    Image image;
    float pixelsPerUnit = 100;
    int border = 0;

    /// Natural size in world units.
    Vec2 worldSize() const {
        return {image.width() / pixelsPerUnit, image.height() / pixelsPerUnit};
    }
};

/// The named sprites of the run. Owns the pictures; the window backend uploads each one once.
class SpriteLibrary {
public:
    /// Adds or replaces a sprite. An empty name or image is refused (returns false).
    bool add(Sprite sprite);
    /// The sprite with this name, or null; pointers stay valid until the sprite is replaced.
    const Sprite* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    /// Every name, sorted.
    std::vector<std::string> names() const;
    std::size_t size() const { return sprites_.size(); }
    /// Grows whenever a sprite is added or replaced, so a backend knows to upload again.
    int version() const { return version_; }

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
    int version_ = 0;
};

}  // namespace engine
