#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/modes/MenuGameModeButton.h"
#include "game/modes/MenuGeneratorGameMode.h"
#include "game/modes/StagesMapGenerator.h"
#include "game/modes/SunGenerator.h"
#include "game/scenes/ModeListEntry.h"
#include "game/scenes/ModeListPanel.h"
#include "game/services/DrawnPictures.h"
#include "game/ui/ModeListNames.h"
#include "game/ui/Terms.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/RecordedRunnerServices.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
namespace N = Halvo::ModeListNames;
using Halvo::Gamemode;
using Halvo::GameModesEnum;
using Halvo::MenuGameModeButton;

// The game with its root and catalogue on a fresh install, English texts, and the mode list in
// a panel of its own over a 540 × 960 canvas.
class ModeListFlow : public testing::Test {
protected:
    void SetUp() override {
        e.input().setScreenSize({540, 960});
        game = std::make_unique<TestGame>(e);
        e.tick(kFrame);
        Gamemode::lastPlayed = GameModesEnum::Null;
    }
    void TearDown() override {
        Gamemode::lastPlayed = GameModesEnum::Null;
        e.setService<engine::Localization>(nullptr);
    }

    // Builds the panel and lets the list fill (one entry a frame) and fade in.
    void open(bool showLocked = true, bool ignoreNone = false) {
        // The panel is opened outside the game's own scenes, so its camera and canvas are made
        // here.
        e.createObject("Main Camera")->addComponent<engine::Camera>();
        engine::GameObject* canvas = e.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* panel = e.createObject("Panel", canvas);
        panel->addComponent<engine::RectTransform>()->stretch();
        // Inactive while it is built, so that the list does not start filling before its options
        // are set below.
        panel->setActive(false);
        Halvo::buildModeListPanel(e, *panel);
        // The children are walked because the panel is still inactive, and a search by name is for
        // shown objects.
        for (engine::GameObject* child : panel->children()) {
            if (child->name() == N::List)
                list_ = child->getComponent<Halvo::MenuGeneratorGameMode>();
        }
        ASSERT_NE(list_, nullptr);
        list()->showLockedGamemodes = showLocked;
        // By default the list leaves out the tutorial and the benchmark; with nothing to ignore it
        // has ten entries instead of eight.
        if (ignoreNone)
            list()->modesToIgnore.clear();
        panel->setActive(true);
        // About ninety frames: ten entries take some ten of them, and the rest is for the fade to
        // reach full alpha.
        run(1.5f);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }
    // False when a name in the script found no widget to tap, which a test may expect, as for a
    // locked mode.
    bool play(const std::string& text, float seconds = 0.5f) {
        ScriptSession script(e, text);
        run(seconds);
        return !script.failure().has_value();
    }

    Halvo::MenuGeneratorGameMode* list() { return list_; }
    // The modes in list order. The closing entry that tells of more has no mode button, so it is
    // skipped here and found by hasMore instead.
    std::vector<MenuGameModeButton*> entries() {
        std::vector<MenuGameModeButton*> out;
        for (const auto& h : list()->entriesList) {
            if (auto* b = h->getComponent<MenuGameModeButton>())
                out.push_back(b);
        }
        return out;
    }
    // The first entry of that mode, or null when the list has none. An entry whose mode was not
    // found is passed over.
    MenuGameModeButton* entryOf(GameModesEnum m) {
        for (MenuGameModeButton* b : entries()) {
            if (b->mode && b->mode->gameMode == m)
                return b;
        }
        return nullptr;
    }
    bool hasMore() {
        return std::any_of(list()->entriesList.begin(), list()->entriesList.end(),
                           [](const auto& h) { return h->name() == N::More; });
    }
    // Counts loads rather than asking for the current scene, which would read the same after one
    // load or two.
    int gameplayLoads() const {
        return static_cast<int>(
            std::count(services.loadedScenes.begin(), services.loadedScenes.end(), "gameplay"));
    }

    engine::Engine e;
    engine::PhysicsWorld physics{e};
    RecordedRunnerServices services;
    halvo::app::ScopedGamemodeServices installed{e, services};
    std::unique_ptr<TestGame> game;
    Halvo::MenuGeneratorGameMode* list_ = nullptr;
};

}  // namespace

TEST_F(ModeListFlow, AFreshInstallListsEveryModeWithOnlyBasicPlayable) {
    open(true, true);
    const auto all = entries();
    ASSERT_EQ(all.size(), 10u);
    EXPECT_FALSE(hasMore());
    for (MenuGameModeButton* b : all) {
        SCOPED_TRACE(b->mode->modeName);
        const bool basic = b->mode->gameMode == GameModesEnum::BasicStage;
        EXPECT_EQ(b->PlayPanel->activeSelf(), basic);
        EXPECT_EQ(b->LockedPanel->activeSelf(), !basic);
        EXPECT_EQ(b->LockedText->text, "Lv. " + std::to_string(b->mode->levelLock));
        EXPECT_EQ(b->modeName->text, b->mode->modeName);
        EXPECT_EQ(b->newModeTag->activeSelf(), basic);
        EXPECT_EQ(b->stagesMapGenerator->gameObject().activeSelf(), b->mode->hasStages);
        EXPECT_EQ(b->statusText->text, b->mode->hasStages ? "Stage mode" : "Arcade mode");
        EXPECT_EQ(b->Leaderboard->interactable, b->mode->hybridLeaderboard.has_value());
    }
    EXPECT_EQ(entryOf(GameModesEnum::StormStage)->LockedText->text, "Lv. 35");
    // Classic at level 10 costs stars in the rewards; its arcade twin unlocks by itself.
    EXPECT_EQ(entryOf(GameModesEnum::Classic8Stage)->lockedHow->text, "In the rewards from");
    EXPECT_EQ(entryOf(GameModesEnum::Classic8SA)->lockedHow->text, "Unlocks at");
    EXPECT_EQ(entryOf(GameModesEnum::BasicStage)->playButtonText->text, "Stage 1");
    EXPECT_TRUE(entryOf(GameModesEnum::BasicStage)->FreePlay->activeSelf());
    EXPECT_EQ(list()->scrollRect->contentPosition(), 0);
    EXPECT_FLOAT_EQ(list()->containerCanvasGroup->alpha, 1);
}

TEST_F(ModeListFlow, TheGamesListLeavesOutTheTutorialAndTheBenchmark) {
    open();
    const auto all = entries();
    // The ten modes of the catalogue less the two ignored ones.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0]->mode->gameMode, GameModesEnum::BasicStage);
    EXPECT_EQ(entryOf(GameModesEnum::Tutorial), nullptr);
    EXPECT_EQ(entryOf(GameModesEnum::Benchmark), nullptr);
    // Every one of the player's modes is there: nothing more to tell.
    EXPECT_FALSE(hasMore());
}

TEST_F(ModeListFlow, WithLockedModesHiddenTheClosingEntryTellsOfMore) {
    open(false);
    const auto all = entries();
    // Of the eight player's modes a fresh install has one unlocked, so seven are left out and the
    // closing entry must say so.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->mode->gameMode, GameModesEnum::BasicStage);
    EXPECT_TRUE(hasMore());
    EXPECT_EQ(list()->entriesList.back()->name(), N::More);
}

TEST_F(ModeListFlow, ReopeningScrollsToTheModePlayedLast) {
    // Set before open, since the list looks for this mode while it fills.
    Gamemode::lastPlayed = GameModesEnum::StormSA;
    open();
    MenuGameModeButton* storm = entryOf(GameModesEnum::StormSA);
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(list()->lastPlayedEntry, &storm->gameObject());
    // Positions grow upwards, so an entry below the top has a negative y; the sign is turned to
    // get its distance down the list.
    const float below =
        -storm->gameObject().getComponent<engine::RectTransform>()->anchoredPosition.y;
    ASSERT_GT(below, 0);
    // The list cannot scroll past its end: an entry 900 down in a list that scrolls 700 at most
    // gives 700. The checks around this line make sure that the expected value is not 0, which a
    // list that never scrolled would match too.
    const float expected = std::min(below, list()->scrollRect->maxScroll());
    EXPECT_GT(expected, 0);
    EXPECT_FLOAT_EQ(list()->scrollRect->contentPosition(), expected);
}

TEST_F(ModeListFlow, APaidModeShowsItsPriceAndExperienceBonus) {
    Gamemode* classic = Gamemode::getByGameModeAndDifficulty(GameModesEnum::Classic8SA);
    ASSERT_EQ(classic->costToPlay, 1);
    // Classic8SA is locked on a fresh install; it is enabled by hand so that its entry shows the
    // price.
    classic->isEnabled = true;
    open();
    MenuGameModeButton* b = entryOf(GameModesEnum::Classic8SA);
    EXPECT_EQ(b->xpBonusText->text, "Bonus Xp +30%");
    EXPECT_TRUE(b->xpBonus->activeSelf());
    EXPECT_TRUE(b->Pay2Play->activeSelf());
    EXPECT_FALSE(b->FreePlay->activeSelf());
    EXPECT_EQ(b->Cost2Play->text, "1");
    EXPECT_FALSE(entryOf(GameModesEnum::BasicStage)->xpBonus->activeSelf());
}

TEST_F(ModeListFlow, AStagedModeAtStageTwelveOffersItAndCentresItsMap) {
    Gamemode* basic = Gamemode::getByGameModeAndDifficulty(GameModesEnum::BasicStage);
    basic->currentUserHiScore = 1157;  // stage 11 beaten, 57 % of stage 12 reached
    open();
    MenuGameModeButton* b = entryOf(GameModesEnum::BasicStage);
    // The stage offered is the one after the last beaten: 11 + 1.
    EXPECT_EQ(b->playButtonText->text, "Stage 12");
    EXPECT_EQ(b->hiScoreText->text, "1157");
    Halvo::StagesMapGenerator* map = b->stagesMapGenerator;
    EXPECT_EQ(map->currentStage, 12);
    // The key is the mode's own enum value, so it stays the same each time the list is opened.
    EXPECT_EQ(map->randomKey, static_cast<float>(GameModesEnum::BasicStage));
    // The current stage sits in the slot after the two beaten ones.
    std::vector<std::string> numbers;
    // Pieces of the map without a sun are skipped. Name and number are joined, as in
    // "StageMap/CurrentStage 12", so that one comparison checks the kind, the number and the order
    // of the stages.
    for (const auto& piece : map->entriesList) {
        if (auto* sun = piece->getComponent<Halvo::SunGenerator>())
            numbers.push_back(piece->name() + " " + sun->stageText->text);
    }
    EXPECT_EQ(numbers,
              (std::vector<std::string>{"StageMap/BeatenStage 10", "StageMap/BeatenStage 11",
                                        "StageMap/CurrentStage 12", "StageMap/Stage 13"}));
}

TEST_F(ModeListFlow, TappingPlayByNameStartsTheModesMatchOnce) {
    open();
    ASSERT_TRUE(play("0.1 tap ModeList/BasicStage/Play\n"));
    EXPECT_EQ(e.currentScene(), "gameplay");
    EXPECT_EQ(gameplayLoads(), 1);
    EXPECT_EQ(Gamemode::lastPlayed, GameModesEnum::BasicStage);
}

TEST_F(ModeListFlow, ADoubleTapOnPlayStartsOneMatch) {
    open();
    auto* button = e.find("ModeList/BasicStage/Play")->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    e.createObject("Player")->addComponent<DoubleClick>()->button = button;
    run(0.2f);
    EXPECT_EQ(e.currentScene(), "gameplay");
    // The scene's name alone would not show a second start; the count does.
    EXPECT_EQ(gameplayLoads(), 1);
}

TEST_F(ModeListFlow, ALockedModeHasNoPlayButtonToTap) {
    open();
    // The entry is listed, but its play panel is inactive, so the tap finds no widget and the
    // script fails.
    EXPECT_FALSE(play("0.1 tap ModeList/StormStage/Play\n"));
    EXPECT_EQ(gameplayLoads(), 0);
}

TEST_F(ModeListFlow, AModeShowsItsIconWhenThePictureExists) {
    // One resource picture and none of the game's own icons: only that mode shows one.
    Halvo::DrawnPictures* drawn = e.service<Halvo::DrawnPictures>();
    ASSERT_NE(drawn, nullptr);
    e.setService<Halvo::DrawnPictures>(nullptr);
    engine::Resources resources{"/nonexistent"};
    resources.addPicture("Sprites/Gamemodes/HoldStage",
                         std::make_shared<engine::Picture>(engine::Picture{1, 1, {~0u}}));
    e.setService<engine::Resources>(&resources);
    open();
    for (MenuGameModeButton* b : entries()) {
        const bool hold = b->mode->gameMode == GameModesEnum::HoldStage;
        EXPECT_EQ(b->modeImage->gameObject().activeSelf(), hold) << b->mode->modeName;
        if (hold) {
            EXPECT_EQ(b->modeImage->sprite, "Sprites/Gamemodes/HoldStage");
        }
    }
    e.setService<engine::Resources>(nullptr);
    e.setService<Halvo::DrawnPictures>(drawn);
}

TEST_F(ModeListFlow, AnEntryPlacedByHandShowsTheModeOfItsValueAtDifficultyZero) {
    struct Case {
        GameModesEnum value;
        const char* shown;  // null: no mode found
    } cases[] = {{GameModesEnum::StormSA, "Storm Arcade"},
                 // Hold Arcade is registered at difficulty 1 only.
                 {GameModesEnum::HoldSA, nullptr}};
    engine::GameObject* canvas = e.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    for (const Case& c : cases) {
        const engine::Template entry = Halvo::modeListEntryTemplate();
        engine::GameObject* o =
            e.instantiate({"ByHand",
                           [&](engine::GameObject& root) {
                               // The template adds the button, so it is built first. The value is
                               // set inside the builder because the entry looks up its mode while
                               // it is being instantiated: the checks below follow without a frame
                               // in between.
                               entry.build(root);
                               root.getComponent<MenuGameModeButton>()->gameMode = c.value;
                           }},
                          canvas);
        auto* b = o->getComponent<MenuGameModeButton>();
        if (c.shown) {
            ASSERT_NE(b->mode, nullptr);
            EXPECT_EQ(b->modeName->text, c.shown);
            // The entry renames itself after its mode, so "ByHand" is gone.
            EXPECT_EQ(o->name(), std::string("ModeList/") + Halvo::GameModesEnumName(c.value));
        } else {
            EXPECT_EQ(b->mode, nullptr);
        }
    }
}

// The "New" tag sat in the title's row and ran into long names ("Basic Arcade").
TEST_F(ModeListFlow, TheNewTagLeavesEveryModesNameItsRoom) {
    open();
    ASSERT_FALSE(entries().empty());
    for (MenuGameModeButton* b : entries()) {
        ASSERT_NE(b->modeName, nullptr);
        ASSERT_NE(b->newModeTag, nullptr);
        const engine::Rect name = b->modeName->rectTransform().rect();
        const engine::Rect tag = b->newModeTag->getComponent<engine::RectTransform>()->rect();
        EXPECT_FALSE(layout_check::overlap(name, tag))
            << b->mode->modeName << ": name " << layout_check::describe(name) << ", tag "
            << layout_check::describe(tag);
    }
}
