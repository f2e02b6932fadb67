// The match's pause panel and its quit question.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayout.h"
#include "game/match/MatchHudBinder.h"
#include "game/match/PauseBackKey.h"
#include "game/scenes/MatchHudScene.h"
#include "game/scenes/PauseDailyGoals.h"
#include "game/shell/GameManager.h"
#include "game/ui/DialogStyle.h"
#include "game/ui/MatchHudNames.h"
#include "game/ui/Terms.h"
#include "game/ui/UiElapsedTime.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;
using engine::Vec2;
using W = Widgets;
namespace N = MatchHudNames;

constexpr float kButtonHeight = 84;
constexpr float kLabelSize = 30;

// A text as large as fits `width` on one line, at most `largest`.
float fittingSize(const std::string& text, float width, float largest) {
    const float unitWidth = engine::TextFit::size(text, 1, true).x;
    return unitWidth > 0 ? std::min(largest, width / unitWidth) : largest;
}

engine::Button* labelledButton(engine::Engine& e, engine::GameObject* parent, const char* name,
                               Vec2 pos, float width, const std::string& label,
                               std::function<void()> onClick) {
    auto* rt = W::element(e, parent, name, {0.5f, 0.5f}, pos, {width, kButtonHeight});
    engine::Button* b = W::button(rt, Palette::button());
    b->onClick.add(std::move(onClick));
    W::text(W::fill(e, &rt->gameObject(), std::string(name) + "Label", 6), label,
            fittingSize(label, width - 24, kLabelSize), Palette::text(), true);
    return b;
}

// A hidden layer over the whole canvas that covers what lies under it (`backdrop`) and keeps
// the pointer from it, with a box in the middle and its title at the top; returns the box.
engine::GameObject* modal(engine::Engine& e, engine::GameObject* root, const char* name, Vec2 size,
                          const std::string& title, float titleHeight, Color backdrop) {
    auto* layer = DialogStyle::layer(e, root, name, backdrop);
    auto* box =
        W::element(e, &layer->gameObject(), std::string(name) + "Box", {0.5f, 0.5f}, {0, 0}, size);
    DialogStyle::frame(box);
    const float width = size.x - 40;
    auto* t = W::element(e, &box->gameObject(), std::string(name) + "Title", {0.5f, 1}, {0, -20},
                         {width, titleHeight}, {0.5f, 1});
    // A long question wraps onto a second line rather than shrinking out of sight.
    const float lines = titleHeight > 80 ? 2 : 1;
    auto* text = W::text(t, title, std::min(34.0f, fittingSize(title, width, 34) * lines),
                         Palette::text(), true);
    text->wrap = true;
    layer->gameObject().setActive(false);
    return &box->gameObject();
}

// The question whether to leave the match, in the look of the game's other questions (the
// quit question of the menu among them): a framed box with the question and Yes and No.
engine::GameObject* quitQuestion(engine::Engine& e, engine::GameObject* root) {
    using S = DialogStyle;
    auto* layer = S::layer(e, root, N::QuitQuestion);
    engine::RectTransform* box =
        S::stackedBox(e, &layer->gameObject(), std::string(N::QuitQuestion) + "Box");
    engine::GameObject* text = S::row(e, &box->gameObject(), "Hud/QuitQuestionText", 240);
    engine::UiText* message =
        S::message(text->getComponent<engine::RectTransform>(), Terms::Text("Common/quit confirm"));
    engine::GameObject* buttons = S::row(e, &box->gameObject(), "Hud/QuitButtons", kButtonHeight);
    engine::GameObject* question = &layer->gameObject();
    const float x = S::kBoxWidth / 4 - S::kPadding / 2;
    S::button(e, buttons, N::QuitYes, {-x, 0}, S::halfButton(), Terms::Text("Common/Yes"), true,
              [] { GameManager::GoToMainMenu(); });
    S::button(e, buttons, N::QuitNo, {x, 0}, S::halfButton(), Terms::Text("Common/No"), false,
              [question] { question->setActive(false); });
    auto* layout = box->gameObject().getComponent<engine::VerticalLayout>();
    layout->layout();
    S::fitMessage(*message);
    question->setActive(false);
    return question;
}

}  // namespace

void buildMatchHudPanels(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    auto* binder = root->getComponent<MatchHudBinder>();
    engine::Handle<MatchHudBinder> to(binder);
    // A paused board is not there to study: the pause hides all of it, the elements in flight
    // and their trails included.
    engine::GameObject* pauseBox = modal(e, root, N::PausePanel, {360, 340},
                                         Terms::Text("match/Paused"), 60, Palette::background());
    hud.pausePanel = pauseBox->parent();
    buildPauseDailyGoals(e, *pauseBox->parent());
    // How long the match has run, under the title.
    auto* clock =
        W::element(e, pauseBox, "Hud/PauseTime", {0.5f, 1}, {0, -84}, {280, 30}, {0.5f, 1});
    W::text(clock, "", 24, Palette::dock(), true);
    clock->gameObject().addComponent<UiElapsedTime>();
    labelledButton(e, pauseBox, N::Resume, {0, -10}, 280, Terms::Text("match/Resume"), [to] {
        if (to)
            to->SetPaused(false);
    });
    engine::GameObject* question = quitQuestion(e, root);
    hud.quitQuestion = question;
    auto* backKey = root->addComponent<PauseBackKey>();
    backKey->binder = binder;
    backKey->quitQuestion = question;
    labelledButton(e, pauseBox, N::Quit, {0, -110}, 280, Terms::Text("match/Quit"),
                   [question] { question->setActive(true); });
}

}  // namespace Halvo
