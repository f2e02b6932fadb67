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
#include "game/match/MatchHudBinder.h"
#include "game/match/PauseBackKey.h"
#include "game/scenes/MatchHudScene.h"
#include "game/scenes/PauseDailyGoals.h"
#include "game/shell/GameManager.h"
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

// A hidden layer over the whole canvas that darkens the board and keeps the pointer from it,
// with a box in the middle and its title at the top; returns the box.
engine::GameObject* modal(engine::Engine& e, engine::GameObject* root, const char* name, Vec2 size,
                          const std::string& title, float titleHeight) {
    auto* layer = W::fill(e, root, name);
    layer->gameObject().addComponent<engine::CanvasGroup>();
    W::image(layer, "white", Color{0, 0, 0, 0.6f});
    auto* box =
        W::element(e, &layer->gameObject(), std::string(name) + "Box", {0.5f, 0.5f}, {0, 0}, size);
    W::image(box, "panel", Palette::backgroundLight());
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

}  // namespace

void buildMatchHudPanels(engine::Engine& e, engine::GameObject* root, MatchHud& hud) {
    auto* binder = root->getComponent<MatchHudBinder>();
    engine::Handle<MatchHudBinder> to(binder);
    engine::GameObject* pauseBox =
        modal(e, root, N::PausePanel, {360, 340}, Terms::Text("match/Paused"), 60);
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
    engine::GameObject* questionBox =
        modal(e, root, N::QuitQuestion, {460, 290}, Terms::Text("Common/quit confirm"), 100);
    engine::GameObject* question = questionBox->parent();
    hud.quitQuestion = question;
    auto* backKey = root->addComponent<PauseBackKey>();
    backKey->binder = binder;
    backKey->quitQuestion = question;
    labelledButton(e, pauseBox, N::Quit, {0, -110}, 280, Terms::Text("match/Quit"),
                   [question] { question->setActive(true); });
    labelledButton(e, questionBox, N::QuitYes, {-105, -70}, 190, Terms::Text("Common/Yes"),
                   [] { GameManager::GoToMainMenu(); });
    labelledButton(e, questionBox, N::QuitNo, {105, -70}, 190, Terms::Text("Common/No"),
                   [question] { question->setActive(false); });
}

}  // namespace Halvo
