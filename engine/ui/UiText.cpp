/*
 * Draws the text as one item, after settling its size and line breaks in canvas units. drawUi()
 * asks shownFontSize() for the size and shownText() for the wrapped text, which asks for the size
 * again; the memo makes those repeats cheap. Only the finished sizes and anchor are converted to
 * window pixels.
 */
#include "engine/ui/UiText.h"

#include "engine/render/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"

namespace engine {

namespace {

std::string laidOut(const std::string& text, float size, float width, bool wrap, bool bold) {
    return wrap ? TextFit::wrap(text, size, width, bold) : text;
}

}  // namespace

float UiText::shownFontSize() {
    if (!shrinkToFit || text.empty())
        return fontSize;
    const Rect r = rectTransform().rect();
    ShrinkMemo& m = shrinkMemo_;
    // The memo holds only while every input to the fit matches exactly; a new setting that affects
    // layout must join this test and ShrinkMemo.
    if (m.text == text && m.width == r.w && m.height == r.h && m.fontSize == fontSize &&
        m.minFontSize == minFontSize && m.wrap == wrap && m.bold == bold)
        return m.size;
    // Sizes step down by 5 % until the laid-out text fits, as wrapping changes with the size.
    float found = minFontSize;
    // From 32 it tries 32, 30.4, 28.88 and so on; if none fits, minFontSize stands and the text
    // may overflow.
    for (float size = fontSize; size > minFontSize; size *= 0.95f) {
        const Vec2 need = TextFit::size(laidOut(text, size, r.w, wrap, bold), size, bold);
        if (need.x <= r.w && need.y <= r.h) {
            found = size;
            break;
        }
    }
    m = {text, r.w, r.h, fontSize, minFontSize, wrap, bold, found};
    return found;
}

std::string UiText::shownText() {
    return laidOut(text, shownFontSize(), rectTransform().rect().w, wrap, bold);
}

Vec2 UiText::estimatedSize() {
    return TextFit::size(shownText(), shownFontSize(), bold);
}

void UiText::drawUi(UiDrawContext& ctx) {
    if (text.empty() || fontSize <= 0)
        return;
    Rect r = rectTransform().rect();
    float px = shownFontSize() * ctx.scale * ctx.lengthScale();
    if (px < 1)
        return;
    // Anchor and pivot move together: left alignment pins the text's left edge to the rectangle's
    // left side.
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
    // Group opacity goes in the tint, as the runs are parsed with the text's own colour.
    item.tint = Color{1, 1, 1, ctx.alpha};
    item.outlinePixels = outlineWidth * ctx.scale * ctx.lengthScale();
    item.outlineColor = outlineColor;
    item.clip = ctx.clip;
    ctx.render.list.add(std::move(item));
}

}  // namespace engine
