#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/currency/AdForIapMoney.h"
#include "game/currency/IapMoney.h"
#include "game/currency/UiIapMoneyText.h"
#include "game/match/PauseBackKey.h"
#include "game/modes/Gamemode.h"
#include "game/modes/ImageLayeredGenerator.h"
#include "game/modes/MenuGameModeButton.h"
#include "game/modes/StageMapTemplates.h"
#include "game/persistence/GameConfig.h"
#include "game/progression/Achievement.h"
#include "game/progression/AchievementEntry.h"
#include "game/progression/ActivateBasedOnXpLevel.h"
#include "game/shell/GameOverManager.h"
#include "game/shell/GameStateObjectEnabler.h"
#include "game/shell/MenuGeneratorDailyObjective.h"
#include "game/ui/ActivateTogether.h"
#include "game/ui/AlternateDisplay.h"
#include "game/ui/CanvasGroupDelayDisplay.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/FixRotation.h"
#include "game/ui/Hyperlink.h"
#include "game/ui/ListIcon.h"
#include "game/ui/OverlayWindow.h"
#include "game/ui/Rotation.h"
#include "game/ui/UiCopyPosition.h"
#include "game/ui/UiDashOnTarget.h"
#include "game/ui/UiTextAutoScroll.h"
#include "game/ui/UiTextUpdate.h"
#include "tests/menus/MenuGame.h"

using menu_test::MenuGame;

namespace {

// The object named `name` under `root`, shown or not.
engine::GameObject* descendant(engine::GameObject* root, const std::string& name) {
    if (!root)
        return nullptr;
    if (root->name() == name)
        return root;
    for (engine::GameObject* child : root->children()) {
        if (engine::GameObject* found = descendant(child, name))
            return found;
    }
    return nullptr;
}

template <typename T>
bool has(engine::GameObject& o) {
    return o.getComponent<T>() != nullptr;
}

// The readout of a volume slider, following it.
bool volumeReadout(engine::GameObject& o) {
    auto* readout = o.getComponent<Halvo::UiTextUpdate>();
    engine::GameObject* row = o.parent();
    engine::GameObject* slider = row ? descendant(row, "Settings/MusicVolume") : nullptr;
    if (!readout || !readout->text || !slider || !slider->getComponent<engine::Slider>())
        return false;
    slider->getComponent<engine::Slider>()->setValue(0.25f, true);
    return readout->text->text == "25";
}

bool pauseShownOnlyInPlay(engine::GameObject& o) {
    auto* enabler = o.getComponent<Halvo::GameStateObjectEnabler>();
    return enabler && enabler->ActiveOn == std::vector{Halvo::GameStates::Playing} &&
           enabler->Objects.size() == 1 && enabler->Objects[0] &&
           enabler->Objects[0]->name() == "Hud/Pause";
}

struct Placed {
    const char* scene;  // the scene that is loaded when the player meets it
    const char* root;   // the root object it lives under
    const char* object;
    const char* what;
    std::function<bool(engine::GameObject&)> present;
};

// What the menus, the pause and the game over put in front of the player, each in the scene a
// player reaches: a component only a test adds would be missing here.
const Placed kPlaced[] = {
    {"startmenu", "MainMenu", "AdOffer", "the stars-for-a-video offer of the rewards page",
     has<Halvo::AdForIapMoney>},
    {"startmenu", "MainMenu", "Menu/Achievements", "the level-bound badge",
     has<Halvo::ActivateBasedOnXpLevel>},
    {"startmenu", "MainMenu", "Menu/CurrencyText", "the currency counter with its pulse",
     [](engine::GameObject& o) {
         auto* counter = o.getComponent<Halvo::UiIapMoneyText>();
         return counter && counter->VisualAnimation;
     }},
    {"startmenu", "MainMenu", "Menu/CurrencyPulse", "the currency pulse, placed on the star",
     [](engine::GameObject& o) {
         auto* copy = o.getComponent<Halvo::UiCopyPosition>();
         return copy && copy->target && copy->target->gameObject().name() == "Menu/CurrencyIcon";
     }},
    {"startmenu", "MainMenu", "Menu/CurrencyFlyer", "a star flying into the counter as it pulses",
     [](engine::GameObject& o) {
         auto* dash = o.getComponent<Halvo::UiDashOnTarget>();
         engine::GameObject* pulse = descendant(o.parent(), "Menu/CurrencyPulse");
         auto* together = pulse ? pulse->getComponent<Halvo::ActivateTogether>() : nullptr;
         return dash && dash->targets.size() == 1 &&
                dash->targets[0]->gameObject().name() == "Menu/CurrencyIcon" && together &&
                together->objects.size() == 1 && together->objects[0].get() == &o;
     }},
    {"startmenu", "MainMenu", "HowToPlay/Page1", "the hold picture's two moments in turn",
     [](engine::GameObject& o) {
         engine::GameObject* picture = descendant(&o, "HowToPlay/Picture");
         auto* turns = picture ? picture->getComponent<Halvo::AlternateDisplay>() : nullptr;
         return turns && turns->displayItems.size() == 2 &&
                turns->displayItems[0]->name() == "HowToPlay/HoldDown" &&
                turns->displayItems[1]->name() == "HowToPlay/HoldUp";
     }},
    {"startmenu", "MainMenu", "Panel/Daily", "the daily goals panel",
     has<Halvo::MenuGeneratorDailyObjective>},
    {"startmenu", "MainMenu", "HowToPlay", "the how-to-play pages' own back key",
     has<Halvo::OverlayWindow>},
    {"startmenu", "OnlineDialogs", "RateComment", "the rating dialog's comment field",
     has<engine::TextField>},
    {"startmenu", "MainMenu", "Settings/MusicVolumeValue", "the music volume's readout",
     volumeReadout},
    {"startmenu", "MainMenu", "Settings/EffectsVolumeValue", "the effects volume's readout",
     has<Halvo::UiTextUpdate>},
    {"startmenu", "MainMenu", Halvo::StageMapTemplates::CurrentStage,
     "the next stage's sun, generated, turning, its number upright",
     [](engine::GameObject& o) {
         engine::GameObject* label = descendant(&o, "StageMap/Label");
         return has<Halvo::ImageLayeredGenerator>(o) && has<Halvo::Rotation>(o) && label &&
                has<Halvo::FixRotation>(*label);
     }},
    {"startmenu", "MainMenu", Halvo::StageMapTemplates::Stage, "a stage to come's sun, generated",
     has<Halvo::ImageLayeredGenerator>},
    {"gameplay", "Hud", "Hud", "the pause button shown only in play", pauseShownOnlyInPlay},
    {"gameplay", "Hud", "Hud/DailyGoals", "today's goals on the pause",
     has<Halvo::MenuGeneratorDailyObjective>},
    {"gameplay", "Hud", "Hud", "the pause's back key", has<Halvo::PauseBackKey>},
    {"gameover", "GameOver", "AdOffer", "the stars-for-a-video offer of the game over",
     has<Halvo::AdForIapMoney>},
    {"gameover", "GameOver", "GameOver/Stats", "the statistics fading in after the result",
     [](engine::GameObject& o) {
         auto* reveal = o.getComponent<Halvo::CanvasGroupDelayDisplay>();
         return reveal && reveal->canvasGroup == o.getComponent<engine::CanvasGroup>() &&
                reveal->startDelay > 0;
     }},
};

class SceneComponents : public MenuGame {
protected:
    void reach(const std::string& scene) {
        if (scene == "gameplay") {
            // From the mode list, open since the first rows.
            ASSERT_TRUE(play("0 tap ModeList/BasicStage/Play\n0.1 wait Hud/Pause\n", 3));
        } else if (scene == "gameover") {
            Halvo::GameOverManager::score = 10;
            e.loadScene("gameover");
            run(0.5f);
        }
        ASSERT_EQ(e.currentScene(), scene);
    }
};

}  // namespace

TEST_F(SceneComponents, EachScreenComponentIsPlacedInTheSceneThePlayerMeetsItIn) {
    // The mode list makes its entries, and their stage maps, when it opens.
    ASSERT_TRUE(
        play("0 wait Menu/Play\n0.1 tap Menu/Play\n0.2 wait ModeList/BasicStage/Play\n", 1));
    for (const Placed& p : kPlaced) {
        SCOPED_TRACE(p.what);
        if (e.currentScene() != p.scene)
            reach(p.scene);
        engine::GameObject* o = descendant(e.find(p.root), p.object);
        ASSERT_NE(o, nullptr) << p.object << " under " << p.root;
        EXPECT_TRUE(p.present(*o)) << p.object;
    }
}

namespace {

// A first start, with the game's shipped privacy policy link.
class FirstStartComponents : public MenuGame {
protected:
    bool firstStart() const override { return true; }
    void beforeStart() override {
        config.privacyPolicyUrl = "https://halvo.example/privacy";
        e.setService<Halvo::GameConfig>(&config);
    }
    void TearDown() override {
        e.setService<Halvo::GameConfig>(nullptr);
        MenuGame::TearDown();
    }
    Halvo::GameConfig config;
};

}  // namespace

TEST_F(FirstStartComponents, ThePrivacyNoticeLinksToThePolicyAndScrollsALongText) {
    engine::GameObject* notice = e.find("GdprNotice");
    ASSERT_NE(notice, nullptr) << "the notice is shown at the first start";
    engine::GameObject* link = descendant(notice, "GdprPrivacyLink");
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->getComponent<Halvo::Hyperlink>(), nullptr);
    EXPECT_EQ(link->getComponent<Halvo::Hyperlink>()->Url, "https://halvo.example/privacy");
    engine::GameObject* text = descendant(notice, "GdprText");
    ASSERT_NE(text, nullptr);
    auto* scroll = text->getComponent<Halvo::UiTextAutoScroll>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->MaskRect, nullptr);
    EXPECT_NE(scroll->MaskRect->gameObject().getComponent<engine::RectMask>(), nullptr);
    EXPECT_EQ(scroll->RectToScroll, text->getComponent<engine::RectTransform>());
}

// Stars earned on the menu: the counter pulses and a star flies from the middle of the screen
// into it, then steps back out of sight.
TEST_F(SceneComponents, StarsEarnedOnTheMenuFlyIntoTheCounter) {
    engine::GameObject* flyer = e.findIncludingInactive("Menu/CurrencyFlyer");
    engine::GameObject* icon = e.find("Menu/CurrencyIcon");
    ASSERT_NE(flyer, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(flyer->activeSelf());
    auto centre = [](engine::GameObject* o) {
        const auto c = o->getComponent<engine::RectTransform>()->worldCorners();
        return (c[0] + c[2]) * 0.5f;
    };
    const engine::Vec2 start = centre(flyer);
    Halvo::IapMoney::Instance().AddFromAdWatch(3);
    for (int frame = 0; frame < 60 && !flyer->activeSelf(); ++frame)
        run(menu_test::kFrame);
    ASSERT_TRUE(flyer->activeSelf()) << "the pulse sent it";
    run(0.3f);
    const engine::Vec2 halfway = centre(flyer);
    EXPECT_NEAR(halfway.x, (start.x + centre(icon).x) / 2, 12);
    EXPECT_NEAR(halfway.y, (start.y + centre(icon).y) / 2, 12);
    run(0.4f);
    EXPECT_FALSE(flyer->activeSelf()) << "arrived, it hides";
    EXPECT_EQ(centre(flyer), start) << "ready for the next stars";
}

// The saved-games screen opens from the social service's window, titled with the player.
TEST_F(SceneComponents, TheSavedGamesScreenOpensFromTheTrophiesWindow) {
    ASSERT_TRUE(
        play("0 wait Menu/Trophies\n0.1 tap Menu/Trophies\n0.2 wait Social/SavedGames\n"
             "0.3 tap Social/SavedGames\n",
             1));
    engine::GameObject* title = e.find("Social/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(textOf("Social/Title"), "Trophies");
    ASSERT_TRUE(play("0 back\n", 0.5f));
    EXPECT_EQ(e.find("Social/Title"), nullptr) << "the back key closed the window";
}

// Every card of the mode list and every line of the achievements carries its own picture,
// headless as in the window (only the window paints the pixels).
TEST_F(SceneComponents, EachModeCardAndAchievementLineCarriesItsOwnPicture) {
    ASSERT_TRUE(
        play("0 wait Menu/Play\n0.1 tap Menu/Play\n0.2 wait ModeList/BasicStage/Play\n", 2));
    run(1);
    std::set<std::string> pictures;
    int cards = 0;
    int locked = 0;
    for (Halvo::Gamemode* m : Halvo::Gamemode::GamemodesWithoutHidden()) {
        SCOPED_TRACE(m->nameOfSpriteResourceInUi);
        engine::GameObject* card = e.find("ModeList/" + m->nameOfSpriteResourceInUi);
        ASSERT_NE(card, nullptr);
        auto* b = card->getComponent<Halvo::MenuGameModeButton>();
        ASSERT_TRUE(b && b->modeImage);
        EXPECT_TRUE(b->modeImage->gameObject().activeSelf());
        EXPECT_EQ(b->modeImage->sprite, "Sprites/Gamemodes/" + m->nameOfSpriteResourceInUi);
        // A mode still locked shows its icon dimmed.
        EXPECT_EQ(b->modeImage->color,
                  m->isEnabled ? engine::Color::white() : Halvo::ListIcon::LockedTint);
        pictures.insert(b->modeImage->sprite);
        ++cards;
        locked += m->isEnabled ? 0 : 1;
    }
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(cards));
    EXPECT_GT(locked, 0);
    EXPECT_LT(locked, cards);

    ASSERT_TRUE(play("0 back\n0.8 wait Menu/Achievements\n0.9 tap Menu/Achievements\n", 5));
    int lines = 0;
    for (const Halvo::Achievement* a : Halvo::Achievement::thisSet()) {
        const std::string id = std::to_string(a->id) + "_" + std::to_string(a->rank);
        SCOPED_TRACE(id);
        engine::GameObject* line =
            e.find("Achievements/" + std::to_string(a->id) + "-" + std::to_string(a->rank));
        ASSERT_NE(line, nullptr);
        auto* entry = line->getComponent<Halvo::AchievementEntry>();
        ASSERT_TRUE(entry && entry->Icon);
        EXPECT_EQ(entry->Icon->sprite, "Sprites/Achievements/achievement_" + id);
        pictures.insert(entry->Icon->sprite);
        ++lines;
    }
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(cards + lines));
}

// A locked achievement's picture is dimmed (darker and see-through), an unlocked one shows in
// full colour.
TEST_F(SceneComponents, ALockedAchievementsPictureIsDimmedAnUnlockedOneIsNot) {
    Halvo::Achievement* unlocked = Halvo::Achievement::thisSet().front();
    unlocked->Complete();
    ASSERT_TRUE(unlocked->IsUnlocked());
    while (Halvo::ConfirmBox::ForceClose()) {
    }
    ASSERT_TRUE(play("0.2 wait Menu/Achievements\n0.3 tap Menu/Achievements\n", 5));
    int locked = 0;
    for (const Halvo::Achievement* a : Halvo::Achievement::thisSet()) {
        engine::GameObject* line =
            e.find("Achievements/" + std::to_string(a->id) + "-" + std::to_string(a->rank));
        ASSERT_NE(line, nullptr);
        const engine::Color c = line->getComponent<Halvo::AchievementEntry>()->Icon->color;
        if (a->IsUnlocked()) {
            EXPECT_EQ(c, engine::Color::white()) << a->LogLine();
            continue;
        }
        ++locked;
        EXPECT_EQ(c, Halvo::ListIcon::LockedTint) << a->LogLine();
        EXPECT_LT(c.a, 0.7f) << "see-through";
        EXPECT_LT(std::max({c.r, c.g, c.b}), 0.6f) << "darker";
    }
    EXPECT_EQ(locked, static_cast<int>(Halvo::Achievement::thisSet().size()) - 1);
}
