#include "engine/ui/UiText.h"

#include "engine/render/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"

namespace engine {

std::string UiText::shownText() {
    if (!wrap)
        return text;
    return TextFit::wrap(text, fontSize, rectTransform().rect().w, bold);
}

Vec2 UiText::estimatedSize() {
    return TextFit::size(shownText(), fontSize, bold);
}

void UiText::drawUi(UiDrawContext& ctx) {
    if (text.empty() || fontSize <= 0)
        return;
    Rect r = rectTransform().rect();
    float px = fontSize * ctx.scale * ctx.lengthScale();
    if (px < 1)
        return;
    Vec2 anchor{r.center().x, r.center().y};
    Vec2 pivotAt{0.5f, 0.5f};
    if (alignment == TextAlign::Left) {
        anchor.x = r.x;
        pivotAt.x = 0;
    } else if (alignment == TextAlign::Right) {
        anchor.x = r.x + r.w;
        pivotAt.x = 1;
    }
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.runs = RichText::parse(shownText(), color, bold, italic);
    item.fontPixels = px;
    item.origin = ctx.toWindow(anchor);
    item.pivot = pivotAt;
    item.rotation = ctx.rotation();
    item.align = alignment;
    item.tint = Color{1, 1, 1, ctx.alpha};
    item.outlinePixels = outlineWidth * ctx.scale * ctx.lengthScale();
    item.outlineColor = outlineColor;
    item.clip = ctx.clip;
    ctx.render.list.add(std::move(item));
}

}  // namespace engine
