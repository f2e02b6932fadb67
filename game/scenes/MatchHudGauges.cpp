// The match interface's gauges: the lives, the preview of the next elements, the combo display
// and the control hints, each the visible form of the match component it belongs to.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayout.h"
#include "game/common/TextField.h"
#include "game/feedback/ColourSymbol.h"
#include "game/feedback/VisualIntensityControllers.h"
#include "game/feedback/VisualIntensityManager.h"
#include "game/match/ComboManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchHud.h"
#include "game/match/Parameters.h"
#include "game/match/PreviewNextBubble.h"
#include "game/match/Rotator2d.h"
#include "game/match/bubble.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MatchHudScene.h"
#include "game/shell/DisableObjectInTutorial.h"
#include "game/ui/MatchHudNames.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;
using engine::UiImage;
using W = Widgets;
namespace N = MatchHudNames;

// Canvas units of one preview entry: the component's 128 units at half scale.
constexpr float kPreviewScale = 0.5f;
constexpr float kPreviewEntry = PreviewNextBubble::kEntryHeight * kPreviewScale;

Color dim(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The interface draws a match text: every change of the field reaches the text on screen.
void mirror(TextField& field, engine::UiText& shown) {
    shown.text = field.text();
    field.changed.add([to = engine::Handle<engine::UiText>(&shown)](const std::string& s) {
        if (to)
            to->text = s;
    });
}

TextField* mirroredText(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                        engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, float fontSize,
                        Color color) {
    auto* at = W::element(e, parent, name, anchor, pos, size, {0.5f, 0.5f});
    auto* shown = W::text(at, "", fontSize, color, true);
    auto* field = at->gameObject().addComponent<TextField>();
    mirror(*field, *shown);
    return field;
}

// The colour class of an interface image's colour, as the palette orders them.
int classOfColour(const UiImage* image) {
    if (!image)
        return -1;
    const auto& palette = bubblePalette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (palette[i] == image->color)
            return static_cast<int>(i);
    }
    return -1;
}

// One preview entry, 128 units square at the container's scale: the element's disc ("Image"),
// its symbol under the colour-blind aid, and its value ("Text").
void buildPreviewEntry(engine::GameObject& root) {
    engine::Engine& e = root.engine();
    auto* rt = root.addComponent<engine::RectTransform>();
    rt->place({0.5f, 1}, {0, 0}, {PreviewNextBubble::kEntryHeight, PreviewNextBubble::kEntryHeight},
              {0.5f, 1});
    auto* disc = W::element(e, &root, "Image", {0.5f, 0.5f}, {0, 0}, {104, 104});
    UiImage* colour = W::image(disc, "disc", Palette::elements()[0]);
    colour->raycastTarget = false;
    auto* symbol = W::fill(e, &disc->gameObject(), "Symbol", 10);
    W::image(symbol, "", Color::white())->raycastTarget = false;
    auto* aid = symbol->gameObject().addComponent<ColourSymbol>();
    const engine::Handle<UiImage> shown(colour);
    aid->source = [shown] { return classOfColour(shown.get()); };
    aid->tintFor = [shown](int) {
        return ColourSymbol::ContrastingTint(shown ? shown->color : Color::white());
    };
    mirroredText(e, &root, "Text", {0.5f, 0.5f}, {0, 0}, {120, 60}, 48, Palette::text());
}

// The slide of the preview moves its container's local position; the interface places
// elements by their anchored position, which follows it here.
class AnchoredFollowsLocal : public engine::Component {
public:
    void lateUpdate() override {
        if (auto* rt = gameObject().getComponent<engine::RectTransform>())
            rt->anchoredPosition = transform().localPosition().xy();
    }
};

}  // namespace

void buildMatchLives(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    const int lives = std::max(0, Parameters::Common().livesAtStart.value());
    // Up to three large hearts fit left of the score box; more go four to a row, smaller.
    const int perRow = lives > 3 ? 4 : 3;
    const float size = lives > 3 ? 30 : 36;
    const float step = size + 6;
    for (int i = 0; i < lives; ++i) {
        const engine::Vec2 at{22 + step * static_cast<float>(i % perRow),
                              -18 - step * static_cast<float>(i / perRow)};
        auto* h = W::element(e, root, N::Heart, {0, 1}, at, {size, size}, {0, 1});
        hud.hearts.push_back(W::image(h, "icon_heart", Palette::danger()));
    }
    const int rows = std::max(1, (lives + perRow - 1) / perRow);
    hud.belowLives = -18 - step * static_cast<float>(rows);
    auto* hp = W::element(e, root, N::HPtext, {0, 1}, {22, hud.belowLives - 2}, {150, 26}, {0, 1});
    hud.lives = W::text(hp, "", 20, Palette::dock(), true);
    hud.lives->alignment = engine::TextAlign::Left;
    hud.belowLives -= 30;
}

void buildMatchPreview(engine::Engine& e, engine::GameObject* root, GameplayManager& gm) {
    const int quantity = std::max(0, Parameters::I().PreviewBubblesQuantity);
    const float viewHeight = kPreviewEntry * static_cast<float>(std::max(quantity, 1));
    auto* holder = W::element(e, root, N::Preview, {0, 0}, {22, 22}, {84, viewHeight + 40}, {0, 0});
    W::image(holder, "panel", dim(Palette::backgroundLight(), 0.9f));
    W::text(W::element(e, &holder->gameObject(), "Hud/PreviewLabel", {0.5f, 1}, {0, -16}, {80, 24}),
            Terms::Text("match/Next"), 16, Palette::dock());
    auto* view = W::element(e, &holder->gameObject(), "Hud/PreviewView", {0.5f, 1}, {0, -32},
                            {kPreviewEntry, viewHeight}, {0.5f, 1});
    view->gameObject().addComponent<engine::RectMask>();
    auto* container = W::element(e, &view->gameObject(), "Container", {0.5f, 1}, {0, 0},
                                 {PreviewNextBubble::kEntryHeight,
                                  PreviewNextBubble::kEntryHeight * static_cast<float>(quantity)},
                                 {0.5f, 1});
    container->gameObject().transform().setLocalScale({kPreviewScale, kPreviewScale, 1});
    container->gameObject().addComponent<engine::VerticalLayout>();
    container->gameObject().addComponent<AnchoredFollowsLocal>();
    auto* preview = holder->gameObject().addComponent<PreviewNextBubble>();
    preview->bubblesContainer = &container->gameObject();
    preview->bubblePreview = {"PreviewEntry", buildPreviewEntry};
    preview->nextSpecAt = [](int index) -> std::optional<PreviewNextBubble::Spec> {
        const auto& queue = bubble::draws.nextBubbles;
        if (index < 0 || index >= static_cast<int>(queue.size()))
            return std::nullopt;
        const BubbleSpecs& s = queue[static_cast<std::size_t>(index)];
        return PreviewNextBubble::Spec{s.color, s.innerValue};
    };
    preview->tintImage = [](engine::GameObject& image, Color c) {
        if (auto* look = image.getComponent<UiImage>())
            look->color = c;
    };
    gm.nextBubble = preview;
}

void buildMatchCombo(engine::Engine& e, engine::GameObject* root, GameplayManager& gm) {
    auto* combo = W::element(e, root, N::Combo, {0.5f, 0}, {0, 40}, {220, 34});
    combo->gameObject().addComponent<DisableObjectInTutorial>();
    W::image(combo, "panel", dim(Palette::backgroundLight(), 0.9f));
    // The time the level has left empties the bar; the level itself fills the strip under it.
    auto* timeLeft = W::image(W::fill(e, &combo->gameObject(), "Hud/ComboFill", 3), "white",
                              dim(Palette::accent(), 0.35f));
    timeLeft->type = UiImage::Type::Filled;
    timeLeft->fillAmount = 1;
    timeLeft->raycastTarget = false;
    auto* levelAt =
        W::element(e, &combo->gameObject(), "Hud/ComboLevel", {0.5f, 0}, {0, -6}, {220, 6});
    auto* level = W::image(levelAt, "white", Palette::accent());
    level->type = UiImage::Type::Filled;
    level->fillAmount = 0;
    level->raycastTarget = false;
    auto* fill = levelAt->gameObject().addComponent<ImageFillVisualIntensity>();
    fill->uiImage = level;
    fill->smoothDuration = 0.3f;
    fill->thisManager = gm.comboVisualIntensityManager;
    W::text(W::element(e, &combo->gameObject(), "Hud/ComboLabel", {0, 0.5f}, {64, 0}, {110, 28}),
            Terms::Text("match/Combo"), 18, Palette::text());
    TextField* value = mirroredText(e, &combo->gameObject(), N::ComboText, {1, 0.5f}, {-40, 0},
                                    {70, 30}, 24, Palette::text());
    ComboManager* manager = gm.comboManager.get();
    if (!manager)
        return;
    manager->comboVisuals = &combo->gameObject();
    manager->comboText = value;
    manager->comboTimerJauge = [h = engine::Handle<UiImage>(timeLeft)](float f) {
        if (h)
            h->fillAmount = std::clamp(f, 0.0f, 1.0f);
    };
}

void buildMatchHints(engine::Engine& e, engine::GameObject* root, GameplayManager& gm) {
    struct Hint {
        const char* name;
        const char* term;
    };
    const Hint hints[] = {{N::TipRotate, "match/TipRotate"},
                          {N::TipHold, "match/TipHold"},
                          {N::TipHoldTwoWays, "match/TipHoldTwoWays"}};
    engine::GameObject* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Between the preview and the power control, above the combo display.
        auto* at = W::element(e, root, hints[i].name, {0.5f, 0}, {0, 142}, {320, 116});
        W::image(at, "panel", dim(Palette::backgroundLight(), 0.85f))->raycastTarget = false;
        auto* t = W::text(W::fill(e, &at->gameObject(), std::string(hints[i].name) + "Text", 10),
                          Terms::Text(hints[i].term), 20, Palette::text(), true);
        t->wrap = true;
        at->gameObject().setActive(false);
        made[i] = &at->gameObject();
    }
    if (Rotator2d* control = gm.rotator2d.get()) {
        control->PlayTipRotate = made[0];
        control->PlayTipHold = made[1];
        control->PlayTipHoldTwoWays = made[2];
    }
}

}  // namespace Halvo
