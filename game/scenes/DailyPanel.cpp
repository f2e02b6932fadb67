#include "game/scenes/DailyPanel.h"

#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/match/Timer.h"
#include "game/shell/MenuGeneratorDailyObjective.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;
using Text = MenuGeneratorDailyObjective::Text;
using Object = MenuGeneratorDailyObjective::Object;

constexpr float kBoxWidth = 480;
constexpr float kBoxHeight = 140;

engine::UiText* textIn(engine::Engine& e, engine::GameObject* parent, const std::string& name,
                       Vec2 anchor, Vec2 pos, Vec2 size, float fontSize, engine::Color color) {
    auto* at = Widgets::element(e, parent, name, anchor, pos, size);
    // The last argument is on from size 26 upwards: the payment (28) and the percentage (26) get
    // it, the goal text (22) and the modes (18) do not.
    engine::UiText* t = Widgets::text(at, "", fontSize, color, fontSize >= 26);
    t->wrap = true;
    return t;
}

// The money a goal pays, with the star, and its tick once done.
void payment(engine::Engine& e, engine::GameObject* box, const std::string& name, Text& money,
             Object& tick) {
    // Both offsets run from the top right corner of the box, so a negative x goes left and a
    // negative y goes down. The star sits beside the amount whatever the box's width.
    money = textIn(e, box, name + "/Pays", {1, 1}, {-58, -34}, {80, 44}, 28, Palette::accent());
    auto* star = Widgets::element(e, box, name + "/Star", {1, 1}, {-24, -34}, {32, 32});
    Widgets::image(star, "icon_star", Palette::accent())->raycastTarget = false;
    auto* done = Widgets::element(e, box, name + "/Done", {1, 0}, {-40, 38}, {48, 48});
    Widgets::image(done, "icon_check", Palette::text())->raycastTarget = false;
    // The caller's field receives the object and not the image, so the whole tick can be switched
    // on and off.
    tick = &done->gameObject();
}

engine::GameObject* goalBox(engine::Engine& e, engine::GameObject& panel, const std::string& name,
                            float y, Text& description, Text& money, Object& tick, Text& percent) {
    auto* box =
        Widgets::element(e, &panel, name, {0.5f, 1}, {0, y}, {kBoxWidth, kBoxHeight}, {0.5f, 1});
    Widgets::image(box, "panel", Palette::button())->raycastTarget = false;
    engine::GameObject* b = &box->gameObject();
    description = textIn(e, b, name + "/Text", {0, 1}, {190, -48}, {360, 76}, 22, Palette::text());
    // A long goal in a long language shrinks inside its box rather than run into the modes.
    description->shrinkToFit = true;
    payment(e, b, name, money, tick);
    percent = textIn(e, b, name + "/Percent", {1, 0}, {-60, 38}, {100, 40}, 26, Palette::text());
    return b;
}

engine::GameObject* buildChallenge(engine::Engine& e, engine::GameObject& panel,
                                   const std::string& name, float y, Text& text, Text& modes,
                                   Text& percent, Text& money, Object& tick) {
    engine::GameObject* box = goalBox(e, panel, name, y, text, money, tick, percent);
    modes = textIn(e, box, name + "/Modes", {0, 0}, {190, 24}, {360, 36}, 18, Palette::accent());
    // Six modes' names make three lines at full size: they shrink to the box's two.
    modes->shrinkToFit = true;
    modes->minFontSize = 11;
    return box;
}

void buildFooter(engine::Engine& e, engine::GameObject& panel, MenuGeneratorDailyObjective& d) {
    // The third goal box ends at -620, so the bonus starts 30 units below it and ends at -720,
    // above the countdown's label.
    auto* bonus = Widgets::element(e, &panel, "Daily/Bonus", {0.5f, 1}, {0, -650}, {kBoxWidth, 70},
                                   {0.5f, 1});
    engine::GameObject* b = &bonus->gameObject();
    textIn(e, b, "Daily/BonusText", {0, 0.5f}, {150, 0}, {300, 60}, 24, Palette::text())->text =
        Terms::Text("daily/AllDone");
    payment(e, b, "Daily/Bonus", d.GlobalIapMoneyValue, d.GlobalCompletionImage);
    auto* label =
        Widgets::element(e, &panel, "Daily/TimeLeftLabel", {0.5f, 1}, {0, -760}, {kBoxWidth, 44});
    Widgets::text(label, Terms::Text("daily/TimeLeft"), 26, Palette::text(), true);
    auto* clock =
        Widgets::element(e, &panel, "Daily/TimeLeft", {0.5f, 1}, {0, -815}, {kBoxWidth, 60});
    engine::UiText* clockText = Widgets::text(clock, "", 40, Palette::accent(), true);
    auto* timer = clock->gameObject().addComponent<Timer>();
    timer->formatIsHMS = true;
    timer->affectedByTimescaling = false;  // the day ends whether the game is paused or not
    // The timer's callback keeps a handle to the text, so a tick that comes after the text is
    // destroyed does nothing.
    engine::Handle<engine::UiText> shown(clockText);
    timer->textUi = [shown](const std::string& t) {
        if (shown)
            shown->text = t;
    };
    d.TimeLeft = timer;
    // Without goals for the day there is no bonus to win and no countdown to show.
    for (engine::RectTransform* part : {bonus, label, clock})
        d.objectiveBoxes.push_back(&part->gameObject());
}

}  // namespace

void buildDailyPanel(engine::Engine& e, engine::GameObject& panel) {
    auto* d = panel.addComponent<MenuGeneratorDailyObjective>();
    auto* none = Widgets::element(e, &panel, "Daily/None", {0.5f, 1}, {0, -300}, {460, 200});
    engine::UiText* noneText =
        Widgets::text(none, Terms::Text("daily/None"), 28, Palette::text(), true);
    noneText->wrap = true;
    d->noObjectives = &none->gameObject();
    d->noObjectivesText = noneText;
    d->objectiveBoxes.push_back(goalBox(e, panel, "Daily/Cumulative", -160, d->CumulativeText,
                                        d->CumulativeIapMoneyValue, d->CumulativeCompletionImage,
                                        d->CumulativeCompletionText));
    d->objectiveBoxes.push_back(buildChallenge(
        e, panel, "Daily/Challenge1", -320, d->Challenge1Text, d->Challenge1AllowedGamemodes,
        d->Challenge1CompletionText, d->Challenge1IapMoneyValue, d->Challenge1CompletionImage));
    d->objectiveBoxes.push_back(buildChallenge(
        e, panel, "Daily/Challenge2", -480, d->Challenge2Text, d->Challenge2AllowedGamemodes,
        d->Challenge2CompletionText, d->Challenge2IapMoneyValue, d->Challenge2CompletionImage));
    buildFooter(e, panel, *d);
}

}  // namespace Halvo
