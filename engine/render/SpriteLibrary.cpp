/*
 * Stores sprites by name, refusing unusable ones, and counts accepted changes.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"

namespace engine {

bool SpriteLibrary::add(Sprite sprite) {
    // The negated comparison also refuses a NaN scale, and a zero one that worldSize would divide
    // by.
    if (sprite.name.empty() || sprite.image.empty() || !(sprite.pixelsPerUnit > 0)) {
        Log::error("SpriteLibrary: refused sprite '{}' (empty name, image or scale)", sprite.name);
        return false;
    }
    // Copied because the sprite is moved into the map and must keep its own name.
    std::string key = sprite.name;
    sprites_.insert_or_assign(std::move(key), std::move(sprite));
    ++version_;
    return true;
}

const Sprite* SpriteLibrary::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [name, s] : sprites_)
        out.push_back(name);
    return out;
}

}  // namespace engine
