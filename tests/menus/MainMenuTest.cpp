#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/DialogNames.h"
#include "game/ui/MenuActions.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/Terms.h"
#include "tests/menus/MenuGame.h"

namespace {

using Halvo::MenuSlide;

// The game started as a player starts it, in English, on the main menu.
class MainMenu : public menu_test::MenuGame {
protected:
    // A panel of the menu's canvas, shown or not.
    MenuSlide* panel(const std::string& id) {
        engine::GameObject* o = menuPanel(id);
        return o ? o->getComponent<MenuSlide>() : nullptr;
    }
    int shownPanels() {
        int n = 0;
        for (engine::GameObject* child : e.find("MainMenu")->children())
            n += child->getComponent<MenuSlide>() && child->activeSelf() ? 1 : 0;
        return n;
    }
    std::vector<std::string> breadcrumb() const {
        std::vector<std::string> names;
        for (const auto& h : MenuSlide::ariane)
            names.push_back(h ? h->gameObject().name() : "<gone>");
        return names;
    }
    std::string current() const {
        return MenuSlide::currentMenu ? MenuSlide::currentMenu->gameObject().name() : "<none>";
    }
    std::string question() { return textOf(Halvo::DialogNames::Question); }
};

}  // namespace

TEST_F(MainMenu, ForwardAndBackWalkTheBreadcrumb) {
    EXPECT_EQ(current(), "Panel/Main");
    panel("Settings")->gameObject().setActive(true);
    run(1);
    EXPECT_EQ(current(), "Panel/Settings");
    // The trail holds the way back without the current panel: Settings leaves Main behind,
    // Language then adds Settings, and each step back takes the last name off again.
    EXPECT_EQ(breadcrumb(), std::vector<std::string>{"Panel/Main"});
    panel("Language")->gameObject().setActive(true);
    run(1);
    EXPECT_EQ(breadcrumb(), (std::vector<std::string>{"Panel/Main", "Panel/Settings"}));
    panel("Language")->Back();
    run(1);
    EXPECT_EQ(current(), "Panel/Settings");
    EXPECT_EQ(breadcrumb(), std::vector<std::string>{"Panel/Main"});
    panel("Settings")->Back();
    run(1);
    EXPECT_EQ(current(), "Panel/Main");
    EXPECT_TRUE(MenuSlide::ariane.empty());
    EXPECT_EQ(shownPanels(), 1);
}

TEST_F(MainMenu, OpeningTheMainPanelFromAnyDepthEmptiesTheBreadcrumb) {
    panel("Settings")->gameObject().setActive(true);
    run(1);
    panel("Rewards")->gameObject().setActive(true);
    run(1);
    // The trail is Main, Settings at this point. Opening Main forwards must clear it and not add
    // Rewards, or a later step back would leave the main panel again.
    panel("Main")->gameObject().setActive(true);
    run(1);
    EXPECT_EQ(current(), "Panel/Main");
    EXPECT_TRUE(MenuSlide::ariane.empty());
}

TEST_F(MainMenu, OpeningThePanelInPlaceChangesNothing) {
    panel("Settings")->gameObject().setActive(true);
    run(1);
    const auto before = breadcrumb();
    // Opening the current panel again must not put it on its own trail, where a step back would
    // lead to the same panel.
    panel("Settings")->Open();
    run(1);
    EXPECT_EQ(current(), "Panel/Settings");
    EXPECT_EQ(breadcrumb(), before);
}

TEST_F(MainMenu, TheBackKeyClosesADialogFirstThenWalksBackThenAsksToQuit) {
    Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
    ASSERT_TRUE(play("0.1 tap Menu/Settings\n", 1));
    EXPECT_EQ(current(), "Panel/Settings");
    // Opened over Settings, so that the dialog and the trail could both answer the key.
    Halvo::ConfirmBox::Confirm("Sure?", nullptr, nullptr);
    run(0.2f);
    ASSERT_TRUE(Halvo::ConfirmBox::IsOpen());
    ASSERT_TRUE(play("0.1 back\n", 0.5f));
    EXPECT_FALSE(Halvo::ConfirmBox::IsOpen());
    // One press does one thing: the dialog is closed, but the panel behind it stays.
    EXPECT_EQ(current(), "Panel/Settings");
    ASSERT_TRUE(play("0.1 back\n", 1));
    EXPECT_EQ(current(), "Panel/Main");
    EXPECT_FALSE(Halvo::ConfirmBox::IsOpen());
    // With no dialog open and the trail empty, the key has only the quit question left.
    ASSERT_TRUE(play("0.1 back\n", 0.5f));
    ASSERT_TRUE(Halvo::ConfirmBox::IsOpen());
    EXPECT_EQ(question(), "Do you really want to quit?");
    ASSERT_TRUE(play("0.1 tap ConfirmBox/Yes\n", 0.3f));
    EXPECT_TRUE(e.quitRequested());
    EXPECT_EQ(e.quitExitCode(), 0);
}

// While the main panel fades out and the next fades in both are active: the key must walk
// back once, not also ask to quit.
TEST_F(MainMenu, TheBackKeyDuringATransitionOnlyWalksBack) {
    Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
    // The key comes 0.05 seconds after the tap, about three frames into the slide.
    ASSERT_TRUE(play("0.1 tap Menu/Settings\n0.15 back\n", 1.5f));
    EXPECT_FALSE(Halvo::ConfirmBox::IsOpen());
    EXPECT_EQ(current(), "Panel/Main");
    EXPECT_EQ(shownPanels(), 1);
}

TEST_F(MainMenu, QuickTapsDuringTransitionsLeaveOnePanelInPlace) {
    // The taps are 0.02 seconds apart, little more than a frame, so the second and third fall into
    // the slide started by the first. They are ignored, and Settings is the panel that arrives.
    ASSERT_TRUE(play("0.1 tap Menu/Settings\n0.12 tap Menu/Rewards\n0.14 tap Menu/Daily\n", 2));
    EXPECT_EQ(current(), "Panel/Settings");
    EXPECT_EQ(shownPanels(), 1);
    // An x of 0 shows that the panel finished its slide and wasn't left part of the way.
    EXPECT_EQ(panel("Settings")->rTransform->anchoredPosition.x, 0);
}

TEST_F(MainMenu, TheSocialScreensNeedTheSettingOn) {
    Halvo::GameSettings::isSocialServiceAllowed.Value(false);
    ASSERT_TRUE(play("0.1 tap Menu/Leaderboards\n", 0.5f));
    ASSERT_TRUE(Halvo::ConfirmBox::IsOpen());
    EXPECT_EQ(question(), "The Google Play Games service is off in the settings.");
}

TEST_F(MainMenu, TheMenuSurvivesTinyAndHugeWindows) {
    for (engine::Vec2 size : {engine::Vec2{320, 480}, engine::Vec2{2560, 1440}}) {
        e.input().setScreenSize(size);
        // Each round ends on the main panel, so the next window size starts from the same place.
        ASSERT_TRUE(play("0.1 tap Menu/Settings\n1.0 tap Back/Settings\n", 2));
        EXPECT_EQ(current(), "Panel/Main");
    }
}

TEST_F(MainMenu, PickingALanguageRebuildsTheMenuInItAndStaysOnTheLanguagePanel) {
    // The pause before the second tap gives the list time to fill, as its buttons appear one after
    // another.
    ASSERT_TRUE(play("0.1 tap Menu/Language\n1.5 tap Language/fr\n", 2.5f));
    EXPECT_EQ(current(), "Panel/Language");
    // The menu has been built anew, and the trail has to lead to its new main panel. A handle to
    // the old one would show up here as "<gone>".
    EXPECT_EQ(breadcrumb(), std::vector<std::string>{"Panel/Main"});
    ASSERT_TRUE(play("0.1 tap Back/Language\n", 1.5f));
    EXPECT_EQ(current(), "Panel/Main");
    engine::GameObject* label = e.find("Menu/PlayLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::UiText>()->text, "Jouer");
}

TEST_F(MainMenu, ThreeQuickTapsOnTheHiddenControlOpenTheTestersPanel) {
    // Two taps are one too few. The next script starts more than a second later and has its three
    // taps 0.2 seconds apart, so they form a quick series of their own.
    ASSERT_TRUE(play("0.1 tap Debug/Open\n0.3 tap Debug/Open\n", 0.5f));
    EXPECT_EQ(e.find("Debug/Panel"), nullptr);
    ASSERT_TRUE(play("1.5 tap Debug/Open\n1.7 tap Debug/Open\n1.9 tap Debug/Open\n", 2.2f));
    EXPECT_NE(e.find("Debug/Panel"), nullptr);
}

TEST_F(MainMenu, TheBenchmarkButtonPlaysTheBenchmarkMatch) {
    ASSERT_TRUE(play("0.1 tap Menu/Benchmark\n", 0.5f));
    EXPECT_EQ(e.currentScene(), "gameplay");
    // Stops the test here if no mode was chosen, because the next line reads through the pointer.
    ASSERT_NE(Halvo::Gamemode::currentMode, nullptr);
    EXPECT_EQ(Halvo::Gamemode::currentMode->gameMode, Halvo::GameModesEnum::Benchmark);
}

// Before, each row of the grid took its own size, so "Rewards" shrank beside "Daily
// challenges" while "Benchmark" stayed large below it.
TEST_F(MainMenu, TheGridsLabelsShareOneSizeInEveryLanguage) {
    for (const std::string language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        if (language == "fr") {
            ASSERT_TRUE(
                play("0.1 tap Menu/Language\n1.5 tap Language/fr\n1.6 tap Back/Language\n", 3.0f));
        }
        std::vector<std::pair<std::string, float>> sizes;
        for (engine::GameObject* child : e.find("Panel/Main")->children()) {
            engine::GameObject* label = e.find(child->name() + "Label");
            if (child->name() != "Menu/Play" && label && label->getComponent<engine::UiText>())
                sizes.push_back({child->name(), label->getComponent<engine::UiText>()->fontSize});
        }
        ASSERT_GE(sizes.size(), 10u);
        for (const auto& [name, size] : sizes)
            EXPECT_EQ(size, sizes.front().second) << name << " against " << sizes.front().first;
    }
}

// The settings' labels are drawn at one size; a long one takes two lines instead of smaller
// letters of its own.
TEST_F(MainMenu, TheSettingsLabelsShareOneSizeInEveryLanguage) {
    for (const std::string language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        if (language == "fr") {
            ASSERT_TRUE(
                play("0.1 tap Menu/Language\n1.5 tap Language/fr\n1.6 tap Back/Language\n", 3.0f));
        }
        ASSERT_TRUE(play("0.1 tap Menu/Settings\n", 1.5f));
        std::vector<std::pair<std::string, float>> sizes;
        for (engine::GameObject* row : panel("Settings")->gameObject().children()) {
            engine::GameObject* label = e.find(row->name() + "Label");
            if (!label) {
                // A slider's row is "<name>Row" and its label "<name>Label".
                const std::string name = row->name();
                if (name.size() > 3 && name.compare(name.size() - 3, 3, "Row") == 0)
                    label = e.find(name.substr(0, name.size() - 3) + "Label");
            }
            if (label && label->getComponent<engine::UiText>())
                sizes.push_back(
                    {row->name(), label->getComponent<engine::UiText>()->shownFontSize()});
        }
        ASSERT_GE(sizes.size(), 10u);
        for (const auto& [name, size] : sizes)
            EXPECT_FLOAT_EQ(size, sizes.front().second)
                << name << " against " << sizes.front().first;
        ASSERT_TRUE(play("0.1 back\n", 1.5f));
    }
}
