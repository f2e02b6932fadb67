#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/RichText.h"
#include "engine/scene/Transform.h"

namespace engine {

Rect TextMesh::worldBounds(const RenderContext&) const {
    std::string plain = RichText::plain(text);
    std::size_t lines = 1, longest = 0, current = 0;
    for (char ch : plain) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if (utf8::startsCharacter(static_cast<unsigned char>(ch))) {
            longest = std::max(longest, ++current);  // count characters, not UTF-8 bytes
        }
    }
    Vec3 s = transform().lossyScale();
    float line = fontSize * std::abs(s.y);
    float w = 0.55f * line * static_cast<float>(longest);
    float h = line * static_cast<float>(lines);
    // A square around the object covers any turn of the box.
    float r = std::sqrt(w * w + h * h);
    Vec2 c = transform().position().xy();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

void TextMesh::draw(RenderContext& ctx) {
    if (text.empty())
        return;
    Vec3 s = transform().lossyScale();
    float px = fontSize * std::abs(s.y) * ctx.pixelsPerUnit();
    // Skips text under a pixel high, and all text when there is no camera, since the scale is then
    // 0.
    if (px < 1)
        return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.runs = RichText::parse(text, color, bold, italic);
    item.fontPixels = px;
    item.origin = ctx.toWindow(transform().position().xy());
    item.pivot = pivot;
    item.rotation = keepUpright ? 0.0f : transform().rotation();
    item.align = alignment;
    item.outlinePixels = outlineWidth * std::abs(s.y) * ctx.pixelsPerUnit();
    item.outlineColor = outlineColor;
    ctx.list.add(std::move(item));
}

}  // namespace engine
