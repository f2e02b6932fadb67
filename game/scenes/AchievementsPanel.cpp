/*
 * Builds the achievements page: a score text with its gauge at the top, and below it a list whose
 * lines come from a generator. The code here creates the widgets and hands their pointers to
 * UiAchievementStats and AchievementEntry, which hold them as their outputs. buildLine is passed
 * on as the template's builder and is not called here, so a change to it affects each line the
 * generator makes from the template.
 */
#include "game/scenes/AchievementsPanel.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/progression/AchievementEntry.h"
#include "game/progression/MenuGeneratorAchievement.h"
#include "game/progression/UiAchievementStats.h"
#include "game/scenes/ListPage.h"
#include "game/ui/ListTexts.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;

constexpr float kLineWidth = ListPage::kLineWidth;
constexpr float kLineHeight = 110;
constexpr float kIconSize = 64;
constexpr float kPointsWidth = 70;
// The 48 is the sum of the horizontal gaps: 14 before the icon, 12 between icon and text, 8
// between text and points, and 14 after the points. Moving a column means adjusting this number
// too.
constexpr float kTextWidth = kLineWidth - kIconSize - kPointsWidth - 48;

// Makes a background with a horizontally filled image inside it and returns the inner image, since
// that is the one whose fillAmount the caller's component drives. It starts empty.
engine::UiImage* gauge(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                       engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
    auto* back = Widgets::element(e, parent, name, anchor, pos, size);
    Widgets::image(back, "panel", Palette::background())->raycastTarget = false;
    auto* fill = Widgets::fill(e, &back->gameObject(), name + "/Fill", 3);
    engine::UiImage* f = Widgets::image(fill, "panel", Palette::accent());
    f->raycastTarget = false;
    f->type = engine::UiImage::Type::Filled;
    f->fillMethod = engine::UiImage::FillMethod::Horizontal;
    f->fillAmount = 0;
    return f;
}

void buildLine(engine::GameObject& root) {
    engine::Engine& e = root.engine();
    auto* rt = root.addComponent<engine::RectTransform>();
    rt->sizeDelta = {kLineWidth, kLineHeight};
    root.addComponent<engine::CanvasGroup>();
    Widgets::image(rt, "panel", Palette::backgroundLight())->raycastTarget = false;
    auto* a = root.addComponent<AchievementEntry>();
    auto* icon = Widgets::element(e, &root, "Icon", {0, 0.5f}, {14 + kIconSize / 2, 0},
                                  {kIconSize, kIconSize});
    a->Icon = Widgets::image(icon, "icon_star", Palette::accent());
    a->Icon->raycastTarget = false;
    a->Description = ListTexts::leftText(e, &root, "Text", {kIconSize + 26, -10}, {kTextWidth, 64},
                                         20, Palette::text());
    a->Description->wrap = true;
    // The gauge is placed by its centre and the text by its left edge; adding half the width lines
    // both up at x = 90 (64 + 26).
    a->Gauge =
        gauge(e, &root, "Gauge", {0, 0}, {kIconSize + 26 + kTextWidth / 2, 20}, {kTextWidth, 16});
    auto* points = Widgets::element(e, &root, "Points", {1, 0.5f}, {-14 - kPointsWidth / 2, 12},
                                    {kPointsWidth, 40});
    a->Points = Widgets::text(points, "", 30, Palette::accent(), true);
    // Shares the right column with the points. These are 40 high around 12 and end at -8, while
    // the check, 32 high around -26, begins at -10, so the two do not overlap.
    auto* check =
        Widgets::element(e, &root, "Done", {1, 0.5f}, {-14 - kPointsWidth / 2, -26}, {32, 32});
    Widgets::image(check, "icon_check", Palette::text())->raycastTarget = false;
    // The entry gets the whole object here, not the image as for Icon.
    a->CompletionCheck = &check->gameObject();
}

void buildScore(engine::Engine& e, engine::GameObject& panel) {
    auto* at =
        Widgets::element(e, &panel, "Achievements/Score", {0.5f, 1}, {0, -165}, {kLineWidth, 40});
    auto* stats = at->gameObject().addComponent<UiAchievementStats>();
    stats->text = Widgets::text(at, "", 26, Palette::text(), true);
    // Replaces the component's default format, so the term's text has to use the value names that
    // UiAchievementStats::UpdateText supplies.
    stats->format = Terms::Text("achievements/Score");
    stats->Gauge =
        gauge(e, &panel, "Achievements/ScoreGauge", {0.5f, 1}, {0, -200}, {kLineWidth, 18});
}

}  // namespace

void buildAchievementsPanel(engine::Engine& e, engine::GameObject& panel) {
    buildScore(e, panel);
    ListPage list = ListPage::build(e, panel, "Achievements", 225);
    // The generator sits on the list's content object and is attached to the page before it
    // receives its template.
    auto* generator = list.content->addComponent<MenuGeneratorAchievement>();
    list.attach(*generator);
    generator->achievementEntryTemplate = {"Achievement", buildLine};
}

}  // namespace Halvo
