/*
 * Places a sprite as a scaled and turned quad around its object. The same four corners serve both
 * the culling bounds and the drawing, so the two agree on the area covered.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Transform.h"

namespace engine {

Vec2 SpriteRenderer::baseSize(const RenderContext& ctx) const {
    // One nonzero component is enough to override the sprite's size, so (2, 0) gives a quad
    // without height.
    if (size.x != 0 || size.y != 0)
        return size;
    if (ctx.sprites) {
        if (const Sprite* s = ctx.sprites->find(sprite))
            return s->worldSize();
    }
    return {1, 1};
}

std::array<Vec2, 4> SpriteRenderer::worldCorners(const RenderContext& ctx) const {
    const Transform& t = transform();
    Vec2 half = baseSize(ctx) * 0.5f;
    Vec3 scale = t.lossyScale();
    Vec2 c = t.position().xy();
    float rot = t.rotation();
    // Scaling comes before turning, so it acts along the sprite's own axes.
    auto place = [&](float x, float y) { return c + Vec2{x * scale.x, y * scale.y}.rotated(rot); };
    return {place(-half.x, half.y), place(half.x, half.y), place(half.x, -half.y),
            place(-half.x, -half.y)};
}

Rect SpriteRenderer::worldBounds(const RenderContext& ctx) const {
    auto c = worldCorners(ctx);
    Vec2 lo = c[0], hi = c[0];
    // A 2 by 1 sprite given a quarter turn yields bounds 1 wide and 2 high.
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (sprite.empty())
        return;
    auto c = worldCorners(ctx);
    std::array<Vec2, 4> px{ctx.toWindow(c[0]), ctx.toWindow(c[1]), ctx.toWindow(c[2]),
                           ctx.toWindow(c[3])};
    Rect uv{0, 0, 1, 1};
    // Starting at 1 with extent -1 runs the coordinate from 1 to 0, mirroring the picture while
    // the corners stay put.
    if (flipX)
        uv = {1, uv.y, -1, uv.h};
    if (flipY)
        uv = {uv.x, 1, uv.w, -1};
    Color tint = color;
    if (material && material->hasColor("_Tint")) {
        Color t = material->getColor("_Tint");
        tint = {tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a};
    }
    ctx.list.addQuad(sprite, px, uv, tint);
}

}  // namespace engine
