/*
 * Runs the real menu to check the XP gauge, objects bound to an XP level, and the daily objectives
 * panel. The gauge and level tests build small objects inactive, wire their fields, then activate
 * them, because activation is the moment they read the XP manager. The daily tests open the panel
 * the menu already has, after preparing the goal lists it shows. XP manager, goal lists, clock and
 * log are reached through globals, so the order of setting them before showing a widget matters,
 * and the clock and log are put back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/UiColorPulse.h"
#include "game/match/Timer.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/ActivateBasedOnXpLevel.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/XpJauge.h"
#include "game/progression/XpManager.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/Terms.h"
#include "tests/menus/MenuGame.h"

namespace {

using Halvo::XpJauge;
using menu_test::kFrame;

// The game with its root on the main menu, in English.
class ProgressWidgets : public menu_test::MenuGame {
protected:
    void TearDown() override {
        // The clock is static and would outlive this fixture, so the fixed one that the countdown
        // test installs is taken out before the game is torn down.
        Halvo::DayManager::SetUtcClock(nullptr);
        MenuGame::TearDown();
    }
    Halvo::XpManager& xp() { return Halvo::GameManager::instance->experience(); }

    // A gauge of its own, hidden until shown.
    struct Gauge {
        XpJauge* jauge;
        engine::UiImage* fill;
        engine::UiText* text;
        Halvo::UiImagePulse* pulse;
    };
    Gauge makeGauge() {
        engine::GameObject* o = e.createObject("gauge");
        // Inactive before XpJauge is added, so activation cannot run while the fill, text and
        // pulse pointers below are still unset.
        o->setActive(false);
        Gauge g{};
        g.jauge = o->addComponent<XpJauge>();
        g.fill = e.createObject("fill", o)->addComponent<engine::UiImage>();
        g.text = e.createObject("text", o)->addComponent<engine::UiText>();
        g.pulse = g.fill->gameObject().addComponent<Halvo::UiImagePulse>();
        // Starts disabled, so seeing it enabled later proves that the gauge switched it on.
        g.pulse->setEnabled(false);
        g.jauge->jauge = g.fill;
        g.jauge->text = g.text;
        g.jauge->LevelUpPulseScript = g.pulse;
        g.jauge->valuePrefix = "Lv ";
        return g;
    }
};

}  // namespace

TEST_F(ProgressWidgets, AGaugeAfterALevelJumpFillsOnceShowsOneLevelUpThenTheNewFraction) {
    xp().Xp(4.5f);
    run(6);  // the menu's own gauge catches up: the displayed values are 4.5
    Gauge g = makeGauge();
    g.jauge->gameObject().setActive(true);  // shows the loaded 4.5 at once
    EXPECT_EQ(g.text->text, "Lv 4");
    // 4.5 splits into level 4 for the text and 0.5 of the way to level 5 for the fill.
    EXPECT_FLOAT_EQ(g.fill->fillAmount, 0.5f);
    g.jauge->gameObject().setActive(false);
    // Changed while the gauge is hidden, so it has to animate from the old 4.5 when it is shown
    // again.
    xp().Xp(6.25f);  // a match later
    g.jauge->gameObject().setActive(true);
    run(0.5f);  // the real-time delay: nothing moves yet
    EXPECT_EQ(g.text->text, "Lv 4");
    int levelUps = 0;
    bool pulsed = false;
    float last = g.fill->fillAmount;
    for (int frame = 0; frame < 300; ++frame) {
        e.tick(kFrame);
        // Latched on the way, since the pulse may be off again by the last frame.
        pulsed = pulsed || g.pulse->enabled();
        // The fill grows within a level and drops when it wraps, so a drop counts as a level-up.
        // From 4.5 to 6.25 two level borders are crossed, yet one drop is expected: 0.5 up to the
        // top, then from the bottom to 0.25.
        if (g.fill->fillAmount < last)
            ++levelUps;
        last = g.fill->fillAmount;
    }
    EXPECT_EQ(levelUps, 1);
    EXPECT_TRUE(pulsed);
    EXPECT_EQ(g.text->text, "Lv 6");
    EXPECT_FLOAT_EQ(g.fill->fillAmount, 0.25f);
    // The manager's displayed level has to catch up too, or a gauge shown later would start from
    // an old value.
    EXPECT_EQ(xp().levelDisplayed, 6);
}

TEST_F(ProgressWidgets, LevelBoundObjectsShowBelowTheirLevelAndFollowALevelChange) {
    engine::GameObject* holder = e.createObject("holder");
    holder->setActive(false);
    auto* bound = holder->addComponent<Halvo::ActivateBasedOnXpLevel>();
    engine::GameObject* shown = e.createObject("shown");
    bound->objects.push_back(shown);
    bound->LockedText = e.createObject("locked")->addComponent<engine::UiText>();
    xp().Xp(2.5f);
    // Activation evaluates the level: at 2.5 the object is on and the locked text names level 3,
    // and at 3.1 the object goes off.
    holder->setActive(true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(bound->LockedText->text, "Lv. 3");
    // During the level-changed event the level still reads 2; showing the object again reads 3.
    xp().Xp(3.1f);
    holder->setActive(false);
    holder->setActive(true);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(ProgressWidgets, TheDailyCountdownRunsTwoMinutesPastMidnightAndItsEndChecksTheDay) {
    using namespace std::chrono;
    // Ten minutes before midnight. With the two minutes added the countdown is 600 + 120 = 720
    // seconds.
    const auto now = sys_days{2026y / December / 25} + hours{23} + minutes{50};
    Halvo::DayManager::SetUtcClock([now] { return now; });
    // The goals must be there before the panel opens: with empty lists it has no Daily/TimeLeft,
    // as the next test shows.
    Halvo::DailyObjective::FillActiveList(Halvo::DayManager::getNowDayNumber(), true);
    engine::GameObject* panel = e.find("MainMenu")->children().front();
    for (engine::GameObject* child : e.find("MainMenu")->children())
        if (child->name() == "Panel/Daily")
            panel = child;
    panel->setActive(true);
    run(0.1f);
    auto* timer = panel->getComponentInChildren<Halvo::Timer>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_NEAR(timer->timerDuration, 10 * 60 + 120, 1);
    // Twelve minutes, less the tenth of a second just run. Comparing just the start accepts both
    // 00:12 and 00:11.
    EXPECT_EQ(e.find("Daily/TimeLeft")->getComponent<engine::UiText>()->text.rfind("00:1", 0), 0u);
    // The end of the countdown runs the day check, which asks the server (or says why not).
    int dayChecks = 0;
    // Logging is global state, so the earlier setting is kept and restored. It has to be on for
    // the sink to receive the lines that are counted.
    const bool logging = engine::Log::enabled();
    engine::Log::setEnabled(true);
    engine::Log::setSink([&dayChecks](engine::LogLevel, std::string_view line) {
        if (line.find("Server Call to") != std::string_view::npos ||
            line.find("Day check: no HTTP client") != std::string_view::npos)
            ++dayChecks;
    });
    // Takes 710 of the 720 seconds away, leaving just under 10. One second later the countdown is
    // still running, and the 10 seconds after that carry it past zero.
    timer->TimerAdd(-(10 * 60 + 110));
    run(1);
    EXPECT_EQ(dayChecks, 0);
    run(10);
    // The sink holds a reference to the local dayChecks, so it must be removed before the test
    // returns.
    engine::Log::setSink(nullptr);
    engine::Log::setEnabled(logging);
    // Exactly one: a timer that fired again on the frames after zero would raise the count.
    EXPECT_EQ(dayChecks, 1);
}

TEST_F(ProgressWidgets, TheDailyPanelSaysSoWhenTheDayHasNoGoalsYet) {
    // Emptied after the menu has started but before the panel is activated, so the panel finds no
    // goals when it fills itself.
    for (Halvo::DailyObjectiveType type : Halvo::DailyObjective::typeList)
        Halvo::DailyObjective::ActiveList(type).clear();
    for (engine::GameObject* child : e.find("MainMenu")->children())
        if (child->name() == "Panel/Daily")
            child->setActive(true);
    run(1);
    EXPECT_NE(e.find("Daily/None"), nullptr);
    for (const char* part : {"Daily/Cumulative", "Daily/Bonus", "Daily/TimeLeft"})
        EXPECT_EQ(e.find(part), nullptr) << part;
}
