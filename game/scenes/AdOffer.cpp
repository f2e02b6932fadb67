#include "game/scenes/AdOffer.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/currency/AdForIapMoney.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;

constexpr float kHeight = 64;

// The button: a play sign, the label, and the stars it pays on the right.
void buildWatch(engine::Engine& e, engine::GameObject* row, float width, AdForIapMoney& offer) {
    auto* at = Widgets::element(e, row, "AdOffer/Watch", {0.5f, 0.5f}, {0, 0}, {width, kHeight});
    engine::Button* button = Widgets::button(at, engine::Palette::hex(0x2E9E5B));
    engine::Handle<AdForIapMoney> handle(&offer);
    button->onClick.add([handle] {
        if (handle)
            handle->buttonClicked();
    });
    auto* label = Widgets::element(e, &at->gameObject(), "AdOffer/WatchLabel", {0, 0.5f},
                                   {20 + (width - 150) / 2, 0}, {width - 150, 44});
    Widgets::fittedLabel(e, label, "AdOffer/WatchText", Terms::Text("ads/Watch"), 28);
    auto* reward =
        Widgets::element(e, &at->gameObject(), "AdOffer/Reward", {1, 0.5f}, {-86, 0}, {70, 44});
    offer.RewardValueText = Widgets::text(reward, "+3", 30, Palette::accent(), true);
    auto* star =
        Widgets::element(e, &at->gameObject(), "AdOffer/Star", {1, 0.5f}, {-30, 0}, {36, 36});
    Widgets::image(star, "icon_star", Palette::accent())->raycastTarget = false;
    offer.watchButton = &at->gameObject();
    at->gameObject().setActive(false);
}

// The gauge: what it leads to, over a bar that fills game after game.
void buildProgress(engine::Engine& e, engine::GameObject* row, float width, AdForIapMoney& offer) {
    auto* at = Widgets::element(e, row, "AdOffer/Progress", {0.5f, 0.5f}, {0, 0}, {width, kHeight});
    Widgets::image(at, "panel", Palette::backgroundLight())->raycastTarget = false;
    auto* label = Widgets::element(e, &at->gameObject(), "AdOffer/ProgressLabel", {0.5f, 1},
                                   {0, -22}, {width - 32, 38});
    Widgets::fittedLabel(e, label, "AdOffer/ProgressText", Terms::Text("ads/Progress"), 22);
    auto* bar =
        Widgets::element(e, &at->gameObject(), "AdOffer/Bar", {0.5f, 0}, {0, 12}, {width - 40, 10});
    Widgets::image(bar, "white", Palette::background())->raycastTarget = false;
    auto* fill = Widgets::fill(e, &bar->gameObject(), "AdOffer/Gauge");
    engine::UiImage* gauge = Widgets::image(fill, "white", Palette::accent());
    gauge->raycastTarget = false;
    gauge->type = engine::UiImage::Type::Filled;
    gauge->fillAmount = 0;
    offer.advancementGauge = gauge;
    offer.advancementDisplay = &at->gameObject();
    at->gameObject().setActive(false);
}

}  // namespace

AdForIapMoney* buildAdOffer(engine::Engine& e, engine::GameObject* parent, Vec2 anchor, Vec2 pos,
                            float width) {
    auto* row = Widgets::element(e, parent, "AdOffer", anchor, pos, {width, kHeight});
    auto* offer = row->gameObject().addComponent<AdForIapMoney>();
    buildWatch(e, &row->gameObject(), width, *offer);
    buildProgress(e, &row->gameObject(), width, *offer);
    return offer;
}

}  // namespace Halvo
