#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayout.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/DialogNames.h"
#include "game/ui/DialogStyle.h"
#include "game/ui/DialogsLayout.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;
using engine::Vec2;
namespace N = DialogNames;

using S = DialogStyle;
constexpr float kBoxWidth = S::kBoxWidth;
constexpr float kButtonHeight = S::kButtonHeight;
constexpr float kLabelSize = S::kLabelSize;

engine::GameObject* row(engine::Engine& e, engine::GameObject* box, const char* name, float h) {
    return S::row(e, box, name, h);
}

// The text object is named after its button, so "ConfirmBox/Yes" gets "ConfirmBox/YesLabel". The
// English text given here is replaced by the looked-up term when the dialog opens.
engine::UiText* label(engine::Engine& e, engine::GameObject* button, const std::string& text) {
    auto* at = Widgets::fill(e, button, std::string(button->name()) + "Label", 6);
    return Widgets::text(at, text, kLabelSize, Palette::text(), true);
}

engine::GameObject* button(engine::Engine& e, engine::GameObject* parent, const char* name,
                           Vec2 anchor, Vec2 size, Color color, std::function<void()> onClick) {
    auto* rt = Widgets::element(e, parent, name, anchor, {0, 0}, size);
    Widgets::button(rt, color)->onClick.add(std::move(onClick));
    return &rt->gameObject();
}

void buildTitleAndText(engine::Engine& e, engine::GameObject* box, ConfirmBox& c) {
    c.titleArea = row(e, box, N::TitleArea, 76);
    auto* area = c.titleArea->getComponent<engine::RectTransform>();
    Widgets::image(area, "panel", Palette::button());
    c.titleUI =
        Widgets::text(Widgets::fill(e, c.titleArea, N::Title, 6), "", 26, Palette::accent(), true);
    c.titleUI->wrap = true;

    engine::GameObject* picture = row(e, box, N::Picture, 112);
    c.messageImage = picture->addComponent<engine::UiImage>("white");
    c.messageImage->preserveAspect = true;
    c.messageImage->raycastTarget = false;
    picture->setActive(false);

    engine::GameObject* question = row(e, box, N::Question, 240);
    c.quesionUI = S::message(question->getComponent<engine::RectTransform>(), "???");
}

void buildButtons(engine::Engine& e, engine::GameObject* box, ConfirmBox& c) {
    const Vec2 half = S::halfButton();
    c.yesnoButtons = row(e, box, N::YesNo, kButtonHeight);
    c.yesButton = button(e, c.yesnoButtons, N::Yes, {0.25f, 0.5f}, half, Palette::button(),
                         [&c] { c.YesClicked(); });
    c.localizedLabels.emplace_back(label(e, c.yesButton, "Yes"), "Common/Yes");

    c.IapMoneyButton = button(e, c.yesnoButtons, N::IapYes, {0.25f, 0.5f}, half, Palette::button(),
                              [&c] { c.YesClicked(); });
    auto* star = Widgets::element(e, c.IapMoneyButton, "ConfirmBox/IapYesStar", {0.5f, 0.5f},
                                  {-42, 0}, {44, 44});
    Widgets::image(star, "icon_star", Palette::accent())->raycastTarget = false;
    auto* cost = Widgets::element(e, c.IapMoneyButton, N::IapYesText, {0.5f, 0.5f}, {24, 0},
                                  {half.x - 64, half.y - 12});
    c.IapMoneyText = Widgets::text(cost, "x0", kLabelSize, Palette::accent(), true);
    c.IapMoneyButton->setActive(false);

    engine::GameObject* no = button(e, c.yesnoButtons, N::No, {0.75f, 0.5f}, half, S::declining(),
                                    [&c] { c.NoClicked(); });
    c.localizedLabels.emplace_back(label(e, no, "No"), "Common/No");

    c.continueButton = row(e, box, N::ContinueRow, kButtonHeight);
    engine::GameObject* next =
        button(e, c.continueButton, N::Continue, {0.5f, 0.5f}, {280, kButtonHeight},
               Palette::button(), [&c] { c.NoClicked(); });
    c.localizedLabels.emplace_back(label(e, next, "Continue"), "Common/Continue");
}

engine::GameObject* decoration(engine::Engine& e, engine::GameObject* layer, const char* name,
                               const char* sprite, Vec2 pos, Vec2 size, Color color) {
    auto* rt = Widgets::element(e, layer, name, {0.5f, 0.5f}, pos, size);
    Widgets::image(rt, sprite, color)->raycastTarget = false;
    rt->gameObject().setActive(false);
    return &rt->gameObject();
}

}  // namespace

void buildConfirmBoxWidgets(engine::Engine& e, engine::GameObject* parent, ConfirmBox& c) {
    auto* layer = S::layer(e, parent, N::Window);
    c.dialogWindow = &layer->gameObject();

    c.ToActivateOnReward.push_back(decoration(e, c.dialogWindow, N::RewardHalo, "halo", {0, 0},
                                              {620, 620}, Palette::accent()));
    auto* box = S::stackedBox(e, c.dialogWindow, N::Box);
    auto* layout = box->gameObject().getComponent<engine::VerticalLayout>();
    buildTitleAndText(e, &box->gameObject(), c);
    buildButtons(e, &box->gameObject(), c);
    for (float side : {-1.0f, 1.0f}) {
        c.ToActivateOnReward.push_back(
            decoration(e, c.dialogWindow, side < 0 ? N::RewardStarLeft : N::RewardStarRight,
                       "icon_star", {side * kBoxWidth / 2, 0}, {64, 64}, Palette::accent()));
    }
    layout->layout();
    c.dialogWindow->setActive(false);
}

}  // namespace Halvo
