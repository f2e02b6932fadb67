#include "game/scenes/GameOverScene.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayout.h"
#include "game/feedback/UiColorPulse.h"
#include "game/progression/StatLine.h"
#include "game/progression/XpJauge.h"
#include "game/scenes/AdOffer.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameOverManager.h"
#include "game/shell/Retry.h"
#include "game/ui/CanvasGroupDelayDisplay.h"
#include "game/ui/GameOverNames.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;
namespace N = GameOverNames;

// Canvas units of the 540 × 960 reference canvas: buttons are 84 units tall, 56
// density-independent pixels on a phone that shows the reference width as 360 of them.
// From the top: the result, the level, the experience gained, then every statistic of the
// match at once (seven lines), which end above the advertisement offer and the buttons.
constexpr float kButtonHeight = 84;
constexpr float kStatLineHeight = 42;
constexpr float kStatSpacing = 2;
constexpr int kShownStats = 7;
constexpr float kStatsTop = -346;
constexpr float kHalfWidth = 228;
constexpr float kOfferY = 40 + kButtonHeight + 96 + 16 + 32;

// The position is the text's centre, measured from the parent's top centre. The text always starts
// empty and may wrap.
engine::UiText* textAt(engine::Engine& e, engine::GameObject* parent, const char* name, Vec2 pos,
                       Vec2 size, float fontSize, engine::Color color) {
    auto* rt = Widgets::element(e, parent, name, {0.5f, 1}, pos, size);
    auto* t = Widgets::text(rt, "", fontSize, color, fontSize > 30);
    t->wrap = true;
    return t;
}

// A button's label, as large as fits the button's width in every language.
engine::GameObject* buttonLabel(engine::Engine& e, engine::GameObject* button, const char* name,
                                const std::string& label, float width) {
    // The label is measured at size 1 and scaled to the width less 24 units. In a button of 228, a
    // label measuring 8 gets 204 / 8 = 25.5; one measuring 5 would get 40.8 and is held to 30. An
    // empty label measures 0 and skips the division.
    const float unitWidth = engine::TextFit::size(label, 1, true).x;
    const float size = unitWidth > 0 ? std::min(30.0f, (width - 24) / unitWidth) : 30.0f;
    auto* at = Widgets::fill(e, button, name, 6);
    Widgets::text(at, label, size, Palette::text(), true);
    return &at->gameObject();
}

// Unlike the texts, buttons are placed from the bottom centre of the parent, so their y is
// positive and they keep their distance to the lower edge.
engine::Button* labelledButton(engine::Engine& e, engine::GameObject* parent, const char* name,
                               Vec2 pos, float width, const char* labelName,
                               const std::string& label) {
    auto* rt = Widgets::element(e, parent, name, {0.5f, 0}, pos, {width, kButtonHeight});
    engine::Button* b = Widgets::button(rt, Palette::button());
    buttonLabel(e, &rt->gameObject(), labelName, label, width);
    return b;
}

void buildResult(engine::Engine& e, engine::GameObject* root, GameOverManager& gm) {
    auto* stage =
        Widgets::element(e, root, N::StageResult, {0.5f, 1}, {0, -40}, {480, 150}, {0.5f, 1});
    gm.ProgressModeResult = &stage->gameObject();
    gm.ProgressModeText =
        textAt(e, &stage->gameObject(), N::StageText, {0, -75}, {480, 150}, 48, Palette::text());
    auto* arcade =
        Widgets::element(e, root, N::ScoreResult, {0.5f, 1}, {0, -40}, {480, 150}, {0.5f, 1});
    gm.ScoreAttackResult = &arcade->gameObject();
    gm.scoreText =
        textAt(e, &arcade->gameObject(), N::Score, {0, -50}, {480, 100}, 72, Palette::accent());
    gm.scoreBestText =
        textAt(e, &arcade->gameObject(), N::Best, {0, -125}, {480, 40}, 28, Palette::text());
}

// The level over a gauge that fills with what the match earned (the gauge still shows the
// experience from before the match when the scene opens).
void buildXpJauge(engine::Engine& e, engine::GameObject* root) {
    auto* at = Widgets::element(e, root, N::Level, {0.5f, 1}, {0, -217}, {300, 44});
    Widgets::image(at, "panel", Palette::button())->raycastTarget = false;
    auto* fillAt = Widgets::fill(e, &at->gameObject(), "GameOver/LevelFill", 6);
    engine::UiImage* fill = Widgets::image(fillAt, "white", Palette::accent());
    fill->type = engine::UiImage::Type::Filled;
    fill->fillAmount = 0;
    fill->color.a = 0.55f;
    fill->raycastTarget = false;
    auto* pulse = fillAt->gameObject().addComponent<UiImagePulse>();
    pulse->setEnabled(false);
    auto* textAt = Widgets::fill(e, &at->gameObject(), "GameOver/LevelText");
    auto* jauge = at->gameObject().addComponent<XpJauge>();
    jauge->jauge = fill;
    jauge->LevelUpPulseScript = pulse;
    jauge->text = Widgets::text(textAt, "", 28, Palette::text(), true);
    jauge->valuePrefix = Terms::Text("menu/LevelPrefix");
}

void buildExperience(engine::Engine& e, engine::GameObject* root, GameOverManager& gm) {
    buildXpJauge(e, root);
    gm.xpTimeText = textAt(e, root, N::XpTime, {0, -261}, {480, 32}, 26, Palette::text());
    gm.xpBonusText = textAt(e, root, N::XpBonus, {0, -293}, {480, 32}, 24, Palette::text());
    gm.xpDouble = textAt(e, root, N::XpDouble, {0, -325}, {480, 32}, 24, Palette::accent());
}

engine::UiText* lineText(engine::Engine& e, engine::GameObject& line, const char* name,
                         engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size, float fontSize,
                         engine::Color color, engine::TextAlign align) {
    // The anchor is passed again as the pivot, so a text hangs from the corner it is anchored to:
    // {1, 1} with position {0, 0} puts its top right corner on that of the line.
    auto* at = Widgets::element(e, &line, name, anchor, pos, size, anchor);
    engine::UiText* t = Widgets::text(at, "", fontSize, color, fontSize > 20);
    t->alignment = align;
    t->shrinkToFit = true;
    return t;
}

// A statistic's line: its name and this game's value, and under them today's and the
// overall value with their labels.
engine::Template statLine() {
    return {N::StatLine, [](engine::GameObject& line) {
                engine::Engine& e = line.engine();
                using engine::TextAlign;
                line.addComponent<engine::RectTransform>()->place({0.5f, 1}, {0, 0},
                                                                  {0, kStatLineHeight});
                auto* s = line.addComponent<StatLine>();
                engine::Color dim = Palette::text();
                dim.a = 0.75f;
                s->title = lineText(e, line, "GameOver/StatLabel", {0, 1}, {0, 0}, {330, 26}, 22,
                                    Palette::text(), TextAlign::Left);
                s->currentStat = lineText(e, line, "GameOver/StatValue", {1, 1}, {0, 0}, {140, 26},
                                          22, Palette::accent(), TextAlign::Right);
                s->todayLabel = lineText(e, line, "GameOver/StatTodayLabel", {0, 0}, {12, 0},
                                         {130, 16}, 14, dim, TextAlign::Left);
                s->todayStat = lineText(e, line, "GameOver/StatToday", {0, 0}, {142, 0}, {100, 16},
                                        14, dim, TextAlign::Left);
                s->overalLabel = lineText(e, line, "GameOver/StatOverallLabel", {0, 0}, {252, 0},
                                          {100, 16}, 14, dim, TextAlign::Left);
                s->overallStat = lineText(e, line, "GameOver/StatOverall", {0, 0}, {352, 0},
                                          {128, 16}, 14, dim, TextAlign::Left);
            }};
}

// The statistics of the match, all on screen between the experience and the offer; the view
// still scrolls should a statistic be added.
void buildStats(engine::Engine& e, engine::GameObject* root, GameOverManager& gm) {
    const float height = kShownStats * (kStatLineHeight + kStatSpacing) - kStatSpacing;
    auto* view =
        Widgets::element(e, root, N::Stats, {0.5f, 1}, {0, kStatsTop}, {480, height}, {0.5f, 1});
    auto* scroll = view->gameObject().addComponent<engine::ScrollView>();
    // The result and the experience come first; the details fade in after them.
    auto* reveal = view->gameObject().addComponent<CanvasGroupDelayDisplay>();
    reveal->canvasGroup = view->gameObject().addComponent<engine::CanvasGroup>();
    reveal->startDelay = 0.6f;
    reveal->durationInSeconds = 0.5f;
    auto* content = Widgets::element(e, &view->gameObject(), "GameOver/StatList", {0.5f, 1}, {0, 0},
                                     {0, 0}, {0.5f, 1});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    auto* layout = content->gameObject().addComponent<engine::VerticalLayout>();
    layout->fitHeight = true;
    layout->spacing = kStatSpacing;
    scroll->content = content;
    gm.statsTargetContainer = &content->gameObject();
    engine::UiText* frozen =
        textAt(e, root, N::StatsFrozen, {0, kStatsTop - 70}, {460, 110}, 24, Palette::text());
    frozen->wrap = true;
    frozen->gameObject().setActive(false);
    gm.statsFrozenText = frozen;
    gm.statlineTemplate = statLine();
}

void buildButtons(engine::Engine& e, engine::GameObject* root, GameOverManager& gm) {
    // The centre is 40 + 42 + 96 = 178 above the lower edge, so this row covers 136 to 220 and
    // stays 12 units clear of the leaderboard button, which covers 40 to 124.
    engine::Button* retryButton =
        labelledButton(e, root, N::Retry, {-120, 40 + kButtonHeight / 2 + 96}, kHalfWidth,
                       N::RetryIcon, Terms::Text("gameover/Retry"));
    auto* retry = retryButton->gameObject().addComponent<Retry>();
    retry->button = retryButton;
    // labelledButton returns only the button, so its label is looked up by name. This works
    // because the label was created just above; the lookup has to stay after that call.
    retry->iconRetry = e.find(N::RetryIcon);
    // A second label of the same size lies over the first on the same button. Retry holds both, so
    // it can tell the retry label from the one for the next stage.
    retry->iconNext = buttonLabel(e, &retryButton->gameObject(), N::NextIcon,
                                  Terms::Text("gameover/Next"), kHalfWidth);
    // The click handlers hold handles to Retry and to the manager, so a click that arrives after
    // either is destroyed is ignored. The menu button calls a static function and needs no such
    // check.
    engine::Handle<Retry> retryHandle(retry);
    retryButton->onClick.add([retryHandle] {
        if (retryHandle)
            retryHandle->Play();
    });
    engine::Button* menu =
        labelledButton(e, root, N::Menu, {120, 40 + kButtonHeight / 2 + 96}, kHalfWidth,
                       "GameOver/MenuLabel", Terms::Text("gameover/Menu"));
    menu->onClick.add([] { GameManager::GoToMainMenu(); });
    engine::Button* board =
        labelledButton(e, root, N::Leaderboard, {0, 40 + kButtonHeight / 2}, 468,
                       "GameOver/LeaderboardLabel", Terms::Text("gameover/Leaderboard"));
    engine::Handle<GameOverManager> manager(&gm);
    board->onClick.add([manager] {
        if (manager)
            manager->ShowLeaderboard();
    });
    gm.leaderboardButton = &board->gameObject();
}

}  // namespace

void buildGameOverScene(engine::Engine& e) {
    e.beginConstruction();
    engine::GameObject* camera = e.createObject("Main Camera");
    camera->transform().setPosition({0, 0, -10});
    camera->addComponent<engine::Camera>()->backgroundColor = Palette::background();
    engine::GameObject* root = e.createObject(N::Root);
    root->addComponent<engine::Canvas>();
    auto* gm = root->addComponent<GameOverManager>();
    // Deep shades of the result colours, so the texts stay readable over them.
    gm->OnWinColor = {0.06f, 0.32f, 0.14f, 1};
    gm->OnLoseColor = {0.38f, 0.07f, 0.09f, 1};
    gm->NeutralColor = {0.13f, 0.13f, 0.40f, 1};
    buildResult(e, root, *gm);
    buildExperience(e, root, *gm);
    buildStats(e, root, *gm);
    // Between the statistics and the buttons: the game just played brought the offer nearer.
    buildAdOffer(e, root, {0.5f, 0}, {0, kOfferY}, 468);
    buildButtons(e, root, *gm);
    e.endConstruction();
}

// Only stores the builder under the name "gameover"; the scene's objects are made when the engine
// runs it.
void registerGameOverScene(engine::Engine& e) {
    e.registerScene("gameover", [](engine::Engine& en) { buildGameOverScene(en); });
}

}  // namespace Halvo
