/*
 * Collects a frame's items in drawing order; addQuad() builds a mesh and passes it through the
 * same filter in add() as other items.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    items_.clear();
    background_ = Color::black();
}

DrawItem* DrawList::addQuad(const std::string& sprite, const std::array<Vec2, 4>& corners, Rect uv,
                            Color color, const std::optional<Rect>& clip) {
    if (color.a <= 0)
        return nullptr;
    DrawItem item;
    item.sprite = sprite;
    const std::array<Vec2, 4> uvs{Vec2{uv.x, uv.y}, Vec2{uv.x + uv.w, uv.y},
                                  Vec2{uv.x + uv.w, uv.y + uv.h}, Vec2{uv.x, uv.y + uv.h}};
    for (int i = 0; i < 4; ++i)
        item.vertices.push_back({corners[i], uvs[i], color});
    // Both triangles share the diagonal from top left to bottom right.
    item.indices = {0, 1, 2, 0, 2, 3};
    item.clip = clip;
    return add(std::move(item));
}

DrawItem* DrawList::add(DrawItem item) {
    if (item.kind == DrawItem::Kind::Mesh && item.indices.size() < 3)
        return nullptr;
    if (item.kind == DrawItem::Kind::Text && (item.runs.empty() || item.fontPixels <= 0)) {
        return nullptr;
    }
    items_.push_back(std::move(item));
    // The pointer goes into the vector, so it holds only until the next add() or clear().
    return &items_.back();
}

}  // namespace engine
