/*
 * Makes the two kinds of control used on the debug panel, placed by their centre from the top
 * centre of the parent. Both size their text through fittedSize, which measures the label and
 * scales it to the width, so translations of different length need no layout of their own.
 */
#include "game/scenes/DebugWidgets.h"

#include <algorithm>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/Widgets.h"

namespace Halvo::DebugWidgets {
namespace {

using engine::Palette;

// Four units less than kRowHeight, which leaves a narrow gap between neighbouring rows.
constexpr float kWidgetHeight = 72;
constexpr float kLabelWidth = 170;
constexpr float kSliderWidth = 300;
constexpr float kTwoLinesBelow = 16;

// As large as fits `width` in every language, and never above 24 units.
float fittedSize(const std::string& label, float width) {
    // Measured at size 1, the width tells how much each unit of font size costs. With 16 units
    // kept free, a label measuring 8 in a width of 168 gets 152 / 8 = 19. An empty label measures
    // 0 and takes 24, which avoids the division.
    const float unitWidth = engine::TextFit::size(label, 1, true).x;
    return unitWidth > 0 ? std::min(24.0f, (width - 16) / unitWidth) : 24.0f;
}

}  // namespace

engine::Button* button(engine::Engine& e, engine::GameObject* parent, const char* name,
                       engine::Vec2 centre, float width, const std::string& label,
                       std::function<void()> onClick) {
    auto* rt = Widgets::element(e, parent, name, {0.5f, 1}, centre, {width, kWidgetHeight});
    engine::Button* b = Widgets::button(rt, Palette::button());
    auto* at = Widgets::fill(e, &rt->gameObject(), std::string(name) + "Label", 4);
    float size = fittedSize(label, width);
    // A long label reads better on two lines than in small print on one.
    const bool twoLines = size < kTwoLinesBelow;
    // Two lines are counted as 1.6 widths, not 2, as words seldom split evenly. At width 168 a
    // label measuring 12 would get 12.7 on one line; on two it could have 21.1 and is held to 20.
    if (twoLines)
        size = std::min(kTwoLinesBelow + 4, fittedSize(label, 1.6f * width));
    Widgets::text(at, label, size, Palette::text(), true)->wrap = twoLines;
    b->onClick.add(std::move(onClick));
    return b;
}

engine::Slider* slider(engine::Engine& e, engine::GameObject* parent, const char* name,
                       engine::Vec2 centre, const std::string& label, float min, float max) {
    // Caption and bar are shifted so that the pair sits around `centre`: the caption covers -245
    // to -75 from it and the bar -65 to 235, with 10 units between them.
    auto* caption = Widgets::element(e, parent, std::string(name) + "Label", {0.5f, 1},
                                     {centre.x - kSliderWidth / 2 - 10, centre.y},
                                     {kLabelWidth, kWidgetHeight});
    Widgets::text(caption, label, fittedSize(label, kLabelWidth), Palette::text(), true);
    auto* rt = Widgets::element(e, parent, name, {0.5f, 1}, {centre.x + kLabelWidth / 2, centre.y},
                                {kSliderWidth, kWidgetHeight});
    Widgets::image(rt, "panel", Palette::backgroundLight());
    auto* s = rt->gameObject().addComponent<engine::Slider>();
    s->minValue = min;
    s->maxValue = max;
    auto* fillAt = Widgets::fill(e, &rt->gameObject(), std::string(name) + "Fill", 8);
    s->fill = Widgets::image(fillAt, "white", Palette::accent());
    s->fill->type = engine::UiImage::Type::Filled;
    // The fill lies over the bar's own image; without this it would catch the taps meant for the
    // slider.
    s->fill->raycastTarget = false;
    return s;
}

}  // namespace Halvo::DebugWidgets
