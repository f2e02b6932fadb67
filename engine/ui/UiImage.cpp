#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Where a ray from the centre of `r` at `degrees` clockwise from straight up leaves it.
Vec2 edgePoint(const Rect& r, float degrees) {
    float rad = degrees * kDeg2Rad;
    Vec2 dir{std::sin(rad), std::cos(rad)};
    Vec2 half = r.size() * 0.5f;
    // The ray ends at the side it meets first; a near-zero component gets a huge distance, which
    // avoids dividing by zero and leaves the choice to the other axis. In a 100 square, 45 degrees
    // gives about 70.7 for both, the corner.
    float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return r.center() + dir * std::min(tx, ty);
}

// Texture coordinates (v down) of a canvas point of `r`.
Vec2 uvOf(const Rect& r, Vec2 p) {
    return {r.w != 0 ? (p.x - r.x) / r.w : 0, r.h != 0 ? 1 - (p.y - r.y) / r.h : 0};
}

}  // namespace

void UiImage::drawQuad(UiDrawContext& ctx, Rect a, Rect uv, Color c) const {
    if (a.w <= 0 || a.h <= 0)
        return;
    std::array<Vec2, 4> px{ctx.toWindow({a.x, a.y + a.h}), ctx.toWindow({a.x + a.w, a.y + a.h}),
                           ctx.toWindow({a.x + a.w, a.y}), ctx.toWindow({a.x, a.y})};
    ctx.render.list.addQuad(sprite, px, uv, c, ctx.clip);
}

void UiImage::drawSliced(UiDrawContext& ctx, const Rect& r, Color c) const {
    const Sprite* s = ctx.render.sprites ? ctx.render.sprites->find(sprite) : nullptr;
    float bu = s && s->image.width() > 0 ? static_cast<float>(s->border) / s->image.width() : 0;
    float bv = s && s->image.height() > 0 ? static_cast<float>(s->border) / s->image.height() : 0;
    // Capped at half the rectangle so that opposite borders do not overlap: 16 in a 20-wide
    // rectangle becomes 10, and drawQuad() drops the empty middle column.
    float b = std::min({sliceBorder, r.w * 0.5f, r.h * 0.5f});
    if (bu <= 0 || b <= 0) {
        drawQuad(ctx, r, {0, 0, 1, 1}, c);
        return;
    }
    // A 100-wide rectangle at 0 with border 16 gets column edges 0, 16, 84 and 100.
    const float xs[4] = {r.x, r.x + b, r.x + r.w - b, r.x + r.w};
    const float ys[4] = {r.y + r.h, r.y + r.h - b, r.y + b, r.y};  // top down
    const float us[4] = {0, bu, 1 - bu, 1};
    const float vs[4] = {0, bv, 1 - bv, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect area{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            drawQuad(ctx, area, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]},
                     c);
        }
    }
}

void UiImage::drawOutline(UiDrawContext& ctx, const Rect& r) const {
    const Color c{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * ctx.alpha};
    if (outlineWidth <= 0 || c.a <= 0)
        return;
    const float w = outlineWidth;
    const Rect around{r.x - w, r.y - w, r.w + 2 * w, r.h + 2 * w};
    if (type == Type::Sliced)
        drawSliced(ctx, around, c);
    else
        drawQuad(ctx, around, {0, 0, 1, 1}, c);
}

void UiImage::drawRadial(UiDrawContext& ctx, const Rect& r, Color c, float amount) const {
    DrawItem item;
    item.sprite = sprite;
    item.clip = ctx.clip;
    Vec2 centre = r.center();
    item.vertices.push_back({ctx.toWindow(centre), uvOf(r, centre), c});
    float sweep = 360 * amount * (fillReversed ? -1.0f : 1.0f);
    // At most 5 degrees per step: amount 0.25 sweeps 90 degrees in 18 steps, and a tiny sweep
    // still gets one triangle.
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 5)));
    for (int i = 0; i <= steps; ++i) {
        Vec2 p = edgePoint(r, sweep * static_cast<float>(i) / static_cast<float>(steps));
        item.vertices.push_back({ctx.toWindow(p), uvOf(r, p), c});
        if (i > 0) {
            // Vertex 0 is the centre and edge point i is vertex i + 1, so this joins edge points i
            // - 1 and i.
            item.indices.insert(item.indices.end(), {0, i, i + 1});
        }
    }
    ctx.render.list.add(std::move(item));
}

Rect UiImage::fitted(const UiDrawContext& ctx, const Rect& r) const {
    const Sprite* s = ctx.render.sprites ? ctx.render.sprites->find(sprite) : nullptr;
    if (!s || s->image.empty())
        return r;
    // The smaller ratio fits both ways: a 200 by 100 sprite in a 100 square scales by 0.5 to 100
    // by 50, leaving 25 above and below.
    const float k = std::min(r.w / static_cast<float>(s->image.width()),
                             r.h / static_cast<float>(s->image.height()));
    const float w = k * static_cast<float>(s->image.width());
    const float h = k * static_cast<float>(s->image.height());
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

void UiImage::drawUi(UiDrawContext& ctx) {
    Rect r = rectTransform().rect();
    if (preserveAspect && type == Type::Simple)
        r = fitted(ctx, r);
    Color c{color.r, color.g, color.b, color.a * ctx.alpha};
    if (r.w <= 0 || r.h <= 0)
        return;
    drawOutline(ctx, r);
    if (c.a <= 0)
        return;
    if (type == Type::Sliced) {
        drawSliced(ctx, r, c);
        return;
    }
    float amount = type == Type::Filled ? clamp01(fillAmount) : 1;
    if (amount <= 0)
        return;
    if (type == Type::Filled && fillMethod == FillMethod::Radial360 && amount < 1) {
        drawRadial(ctx, r, c, amount);
        return;
    }
    Rect area = r, uv{0, 0, 1, 1};
    area.w = r.w * amount;
    uv.w = amount;
    if (fillReversed) {
        area.x = r.x + r.w - area.w;
        uv.x = 1 - amount;
    }
    drawQuad(ctx, area, uv, c);
}

}  // namespace engine
