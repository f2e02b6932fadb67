#include "game/scenes/PauseDailyGoals.h"

#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/shell/MenuGeneratorDailyObjective.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;

constexpr float kWidth = 460;
constexpr float kRowHeight = 58;
constexpr float kTitleHeight = 50;
constexpr float kHeight = kTitleHeight + 3 * kRowHeight + 20;

struct Row {
    MenuGeneratorDailyObjective::Text& text;
    MenuGeneratorDailyObjective::Text& completion;
    MenuGeneratorDailyObjective::Object& done;
};

void buildRow(engine::Engine& e, engine::GameObject* box, const char* name, int index, Row row) {
    const float top = -kTitleHeight - kRowHeight * static_cast<float>(index);
    auto* at =
        Widgets::element(e, box, name, {0.5f, 1}, {0, top}, {kWidth - 24, kRowHeight}, {0.5f, 1});
    engine::GameObject* line = &at->gameObject();
    auto* text = Widgets::element(e, line, std::string(name) + "Text", {0, 0.5f}, {175, 0},
                                  {330, kRowHeight - 6});
    engine::UiText* description = Widgets::text(text, "", 19, Palette::text());
    description->wrap = true;
    description->shrinkToFit = true;
    description->alignment = engine::TextAlign::Left;
    row.text = description;
    auto* percent =
        Widgets::element(e, line, std::string(name) + "Percent", {1, 0.5f}, {-44, 0}, {80, 36});
    row.completion = Widgets::text(percent, "", 24, Palette::accent(), true);
    auto* tick =
        Widgets::element(e, line, std::string(name) + "Done", {1, 0.5f}, {-44, 0}, {36, 36});
    Widgets::image(tick, "icon_check", Palette::accent())->raycastTarget = false;
    row.done = &tick->gameObject();
    tick->gameObject().setActive(false);
}

}  // namespace

void buildPauseDailyGoals(engine::Engine& e, engine::GameObject& layer) {
    auto* at = Widgets::element(e, &layer, "Hud/DailyGoals", {0.5f, 0.5f}, {0, -190 - kHeight / 2},
                                {kWidth, kHeight});
    Widgets::image(at, "panel", Palette::backgroundLight())->raycastTarget = false;
    engine::GameObject* box = &at->gameObject();
    auto* title = Widgets::element(e, box, "Hud/DailyGoalsTitle", {0.5f, 1}, {0, -6},
                                   {kWidth - 40, kTitleHeight - 4}, {0.5f, 1});
    Widgets::fittedLabel(e, title, "Hud/DailyGoalsTitleText", Terms::Text("daily/InMatch"), 26);
    auto* daily = box->addComponent<MenuGeneratorDailyObjective>();
    auto* none = Widgets::element(e, box, "Hud/DailyGoalsNone", {0.5f, 0.5f}, {0, -20},
                                  {kWidth - 40, kHeight - kTitleHeight - 20});
    engine::UiText* noneText = Widgets::text(none, Terms::Text("daily/None"), 22, Palette::text());
    noneText->wrap = true;
    daily->noObjectives = &none->gameObject();
    daily->noObjectivesText = noneText;
    buildRow(
        e, box, "Hud/DailyCumulative", 0,
        {daily->CumulativeText, daily->CumulativeCompletionText, daily->CumulativeCompletionImage});
    buildRow(
        e, box, "Hud/DailyChallenge1", 1,
        {daily->Challenge1Text, daily->Challenge1CompletionText, daily->Challenge1CompletionImage});
    buildRow(
        e, box, "Hud/DailyChallenge2", 2,
        {daily->Challenge2Text, daily->Challenge2CompletionText, daily->Challenge2CompletionImage});
    for (const char* row : {"Hud/DailyCumulative", "Hud/DailyChallenge1", "Hud/DailyChallenge2"})
        daily->objectiveBoxes.emplace_back(e.find(row));
}

}  // namespace Halvo
