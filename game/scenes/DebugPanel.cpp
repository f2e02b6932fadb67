/*
 * Assembles the debug panel as rows of buttons, a day picker and three sliders, each of which acts
 * on the DebugMenu component that sits on the panel. Controls reach that component through a
 * handle wrapped by onMenu, so a tap does nothing once the menu is gone. The panel is hidden
 * first, then given its menu, its controls and the current values, and last its optional lock. The
 * control that opens it is placed under another parent, since a hidden panel could not show it.
 */
#include "game/scenes/DebugPanel.h"

#include <memory>
#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/diagnostics/DebugMenu.h"
#include "game/scenes/DebugLock.h"
#include "game/scenes/DebugWidgets.h"
#include "game/scenes/FpsDisplayObject.h"
#include "game/shell/DayManager.h"
#include "game/ui/DebugNames.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;
namespace N = DebugNames;
namespace W = DebugWidgets;

constexpr float kTop = -150;  // the first row's centre, under the title
constexpr float kThird = 168;
// Three buttons 168 wide at a pitch of 174 leave gaps of 6 and span 516 of the 540 units.
constexpr float kColumn = 174;
constexpr float kHiddenControlSize = 110;

// Gives a row's centre, counted down from the top: row 0 is at -150, row 5 at -530 and row 9, the
// last one used, at -834. A widget 72 tall in row 9 ends at -870, so one more row still fits on a
// canvas of 960.
float row(int index) {
    return kTop - index * W::kRowHeight;
}

// Calls `op` on the panel's menu while it exists.
using MenuOp = std::function<void(DebugMenu&)>;
// Turns an operation on the menu into a plain click handler. The operation is taken by value, so
// the handler does not depend on the caller's copy, and the handle is checked at each call, not
// when the button is made.
std::function<void()> onMenu(engine::Handle<DebugMenu> menu, MenuOp op) {
    return [menu, op = std::move(op)] {
        if (DebugMenu* m = menu.get())
            op(*m);
    };
}

// One row of three buttons.
struct Cell {
    // A null name leaves that place in the row empty. As an array of three is always formed, a
    // shorter list gives empty places at its end.
    const char* name;
    std::string label;
    MenuOp op;
};
void threeButtons(engine::Engine& e, engine::GameObject* panel, engine::Handle<DebugMenu> menu,
                  int index, const Cell (&cells)[3]) {
    for (int i = 0; i < 3; ++i) {
        if (!cells[i].name)
            continue;
        // The index 0, 1 or 2 becomes an x of -174, 0 or 174.
        W::button(e, panel, cells[i].name, {(i - 1) * kColumn, row(index)}, kThird, cells[i].label,
                  onMenu(menu, cells[i].op));
    }
}

std::string xpLabel(const char* change) {
    return Terms::Format("debug/Xp", {change});
}
std::string starsLabel(const char* change) {
    return Terms::Format("debug/Stars", {change});
}

void buildProgressRows(engine::Engine& e, engine::GameObject* panel,
                       engine::Handle<DebugMenu> menu) {
    // Close hides the object the menu sits on, which is the panel itself, so it stays built and
    // can be opened again.
    threeButtons(
        e, panel, menu, 0,
        {{N::Music, Terms::Text("debug/Music"), [](DebugMenu& m) { m.MusicToggle(); }},
         {N::ResetScore, Terms::Text("debug/ResetScore"), [](DebugMenu& m) { m.ResetScore(); }},
         {N::Close, Terms::Text("Common/Close"),
          [](DebugMenu& m) { m.gameObject().setActive(false); }}});
    // AlterXp takes a choice and not an amount: 2 goes with the label "-1", 4 with "-0.2" and 8
    // with "+1.1" in the next row. Number and label are tied together only here, so change them as
    // a pair.
    threeButtons(e, panel, menu, 1,
                 {{N::XpZero, xpLabel("= 0"), [](DebugMenu& m) { m.AlterXp(0); }},
                  {N::XpMinusOne, xpLabel("-1"), [](DebugMenu& m) { m.AlterXp(2); }},
                  {N::XpMinusFifth, xpLabel("-0.2"), [](DebugMenu& m) { m.AlterXp(4); }}});
    threeButtons(e, panel, menu, 2,
                 {{N::XpPlusFifth, xpLabel("+0.2"), [](DebugMenu& m) { m.AlterXp(6); }},
                  {N::XpPlusOne, xpLabel("+1.1"), [](DebugMenu& m) { m.AlterXp(8); }},
                  {N::XpFull, xpLabel("= 50.1"), [](DebugMenu& m) { m.AlterXp(9); }}});
    // Unlike AlterXp, AlterIapMoney gets the amount itself, with its sign.
    threeButtons(e, panel, menu, 3,
                 {{N::StarsPlus, starsLabel("+100"), [](DebugMenu& m) { m.AlterIapMoney(100); }},
                  {N::StarsMinus, starsLabel("-100"), [](DebugMenu& m) { m.AlterIapMoney(-100); }},
                  {N::Full, Terms::Text("debug/FullXpAndStars"),
                   [](DebugMenu& m) { m.FullXpAndIapMoney(); }}});
    // Saving and loading name the same slot, so a load brings back what the button beside it
    // stored.
    threeButtons(e, panel, menu, 4,
                 {{N::BackupSave, Terms::Text("debug/BackupSave"),
                   [](DebugMenu& m) { m.backupSave(N::BackupSlot); }},
                  {N::BackupLoad, Terms::Text("debug/BackupLoad"),
                   [](DebugMenu& m) { m.backupLoad(N::BackupSlot); }},
                  {N::CloudSaves, Terms::Text("debug/CloudSaves"),
                   [](DebugMenu& m) { m.ShowCloudSaveUi(); }}});
}

// The day the daily reset runs for: today by the device clock, moved with the two buttons.
void buildDayRows(engine::Engine& e, engine::GameObject* panel, engine::Handle<DebugMenu> menu) {
    // The day is read once, when the panel is built, and then changes only through the two
    // buttons. It is shared because the handlers outlive this function and must all see the same
    // number.
    auto day = std::make_shared<int>(DayManager::getNowDayNumber());
    auto* dayAt = Widgets::element(e, panel, N::Day, {0.5f, 1}, {0, row(5)}, {kThird, 72});
    engine::Handle<engine::UiText> dayText(
        Widgets::text(dayAt, std::to_string(*day), 28, Palette::accent(), true));
    // Makes one handler per step; each writes to the same shared day and then rewrites the text.
    auto move = [day, dayText](int by) {
        return [day, dayText, by] {
            *day = std::max(0, *day + by);
            if (engine::UiText* t = dayText.get())
                t->text = std::to_string(*day);
        };
    };
    W::button(e, panel, N::DayDown, {-kColumn, row(5)}, kThird, "-1", move(-1));
    W::button(e, panel, N::DayUp, {kColumn, row(5)}, kThird, "+1", move(1));
    // Centred at -87 and 342 wide, this button covers the first two columns, from -258 to 84, and
    // LockDay begins at 90. The day is read when the button is tapped, so it sends the number then
    // on display.
    W::button(e, panel, N::DailyReset, {-kColumn / 2, row(6)}, kColumn + kThird,
              Terms::Text("debug/DailyReset"),
              onMenu(menu, [day](DebugMenu& m) { m.SetDailyObjectivesDay(std::to_string(*day)); }));
    W::button(e, panel, N::LockDay, {kColumn, row(6)}, kThird, Terms::Text("debug/LockDay"),
              onMenu(menu, [](DebugMenu& m) { m.LockDay(0); }));
}

void buildSliders(engine::Engine& e, engine::GameObject* panel, DebugMenu& menu) {
    engine::Handle<DebugMenu> handle(&menu);
    engine::Slider* quality =
        W::slider(e, panel, N::Quality, {0, row(7)}, Terms::Text("debug/Quality"), 0, 5);
    quality->wholeNumbers = true;
    // Each change wraps the new value in a fresh operation and runs it at once, which gives the
    // sliders the same check for a vanished menu as the buttons have.
    quality->onValueChanged.add(
        [handle](float v) { onMenu(handle, [v](DebugMenu& m) { m.SetGraphicQuality(v); })(); });
    // The menu keeps the quality and difficulty sliders; the stage slider only reports its changes
    // and is not stored.
    menu.GraphicQualitySlider = quality;
    // From 0 to 9.4, so that a tap in its middle asks for 4.7.
    engine::Slider* stage =
        W::slider(e, panel, N::Stage, {0, row(8)}, Terms::Text("Common/Stage"), 0, 9.4f);
    stage->onValueChanged.add(
        [handle](float v) { onMenu(handle, [v](DebugMenu& m) { m.SetStage(v); })(); });
    engine::Slider* difficulty =
        W::slider(e, panel, N::Difficulty, {0, row(9)}, Terms::Text("debug/Difficulty"), 0, 2);
    difficulty->onValueChanged.add(
        [handle](float v) { onMenu(handle, [v](DebugMenu& m) { m.SetDifficulty(v); })(); });
    menu.DifficultySlider = difficulty;
}

// Transparent, in the top right corner of `parent`: only testers know to tap it.
void buildHiddenControl(engine::Engine& e, engine::GameObject& parent,
                        engine::Handle<DebugMenu> menu) {
    // Anchor and pivot are both the top right corner, so the 110-unit square lies fully inside the
    // parent. Its colour has no alpha, which hides it.
    auto* rt = Widgets::element(e, &parent, N::Open, {1, 1}, {0, 0},
                                {kHiddenControlSize, kHiddenControlSize}, {1, 1});
    auto* b = Widgets::button(rt, {0, 0, 0, 0});
    b->onClick.add(onMenu(menu, [](DebugMenu& m) { m.MenuOpenQuery(); }));
}

}  // namespace

engine::GameObject* buildDebugPanel(engine::Engine& e, engine::GameObject& canvas,
                                    engine::GameObject& hiddenControlParent) {
    buildFpsDisplay(e);
    auto* rt = Widgets::fill(e, &canvas, N::Panel);
    engine::GameObject* panel = &rt->gameObject();
    // Hidden before the menu joins it, so that building the panel does not enter its state.
    panel->setActive(false);
    Widgets::image(rt, "white", Palette::background());
    auto* title = Widgets::element(e, panel, "Debug/Title", {0.5f, 1}, {0, -60}, {480, 80});
    Widgets::text(title, Terms::Text("debug/Title"), 40, Palette::accent(), true);
    auto* menu = panel->addComponent<DebugMenu>();
    engine::Handle<DebugMenu> handle(menu);
    buildProgressRows(e, panel, handle);
    buildDayRows(e, panel, handle);
    buildSliders(e, panel, *menu);
    // Comes after buildSliders, which sets the menu's two slider fields.
    menu->showCurrentValues();
    // Added after all the controls it has to cover. The result is not needed, as a null only means
    // that no lock is configured.
    buildDebugLock(e, *panel);
    buildHiddenControl(e, hiddenControlParent, handle);
    return panel;
}

}  // namespace Halvo
