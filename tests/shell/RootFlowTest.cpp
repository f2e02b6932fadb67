/*
 * Runs the whole root as on a first start, with empty in-memory preferences and a double for the
 * social service. It covers the starting balance, quitting, sign-in, the rate prompt and the
 * settings. Services are registered before the root is added, and most tests then run a frame so
 * that the root can start. Settings and the currency are class-wide, so they are reached by class
 * name, while effects are read from the engine or the double.
 */
#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/SocialServiceDouble.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Toggle.h"
#include "game/currency/IapMoney.h"
#include "game/persistence/BindToSettingBool.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"

using namespace Halvo;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The root of a fresh install, on memory preferences, with the social service's double.
class RootFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setService<engine::Preferences>(&prefs);
        config.savePass = "Kq7vR2pL9xWm";
        engine.setService<GameConfig>(&config);
        engine.setService<engine::SocialService>(&social);
        engine.addSystem(&social);
        panel = engine.createObject("HowToPlay");
        // Starts hidden, so that finding it active later proves that the root opened it.
        panel->setActive(false);
        root = engine.createObject("GameManager")->addComponent<GameManager>();
        // Assigned after the component is added but before the first frame, which is when the root
        // opens the panel.
        root->HowToPlayPanel = panel;
    }
    void TearDown() override {
        // The root is destroyed while the engine and its services still exist, and the social
        // double leaves the engine before either is destroyed.
        engine.destroy(&root->gameObject());
        engine.removeSystem(&social);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick(kFrame);
    }

    engine::MemoryPreferences prefs;
    GameConfig config;
    engine::SocialServiceDouble social;
    // Declared after the services it points to, so it is destroyed before them and does not
    // outlive one.
    engine::Engine engine;
    engine::GameObject* panel = nullptr;
    GameManager* root = nullptr;
};

}  // namespace

TEST_F(RootFlowTest, AFreshInstallHasFifteenStarsFrozenStatisticsAndOpensTheTutorialPanel) {
    frames(1);
    EXPECT_EQ(IapMoney::Instance().Value(), 15);
    EXPECT_TRUE(TrackableFloat::ignoreMode) << "statistics count from level 3";
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(root->State->IsCurrentState({GameStates::MainMenu}));
}

TEST_F(RootFlowTest, QuitAsksFirstAndOnlyYesEndsTheProgram) {
    frames(1);
    root->Quit();
    ASSERT_TRUE(ConfirmBox::IsOpen());
    // A refusal closes the question without quitting, and the next Quit has to ask again.
    ConfirmBox::instance->NoClicked();
    EXPECT_FALSE(engine.quitRequested());
    root->Quit();
    ConfirmBox::instance->YesClicked();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(engine.quitExitCode(), 0);
}

TEST_F(RootFlowTest, TheMainMenuSignsInOnlyWhenTheSettingAllowsIt) {
    frames(3);
    EXPECT_EQ(social.count(engine::SocialCall::Authenticate), 1);
    EXPECT_TRUE(root->isGooglePlayGamesActive);
    EXPECT_EQ(SaveManager::lastLinkedCloudSaveId.value_or(""), social.userId());

    // The reaction is immediate: the root is signed out with no frame in between.
    GameSettings::isSocialServiceAllowed.Value(false);  // signs out
    EXPECT_FALSE(root->isGooglePlayGamesActive);
    GameManager::GoToMainMenu();
    // As many frames as the first sign-in was given, so an unwanted second one would have had time
    // to show.
    frames(3);
    EXPECT_EQ(social.count(engine::SocialCall::Authenticate), 1) << "no sign-in while not allowed";
}

TEST_F(RootFlowTest, TheRatePromptOpensOnceAfterFiveMinutesOfPlay) {
    int opened = 0;
    root->openRateDialog = [&opened] { ++opened; };
    frames(1);
    // The prompt is considered on the way from a finished match to the menu, so the helper walks
    // through both states.
    auto leaveGameOver = [this] {
        root->State->SetState(GameStates::GameOver);
        root->State->SetState(GameStates::MainMenu);
    };
    // The limit of five minutes is 300 seconds; 299 and 301 sit on either side of it.
    root->Stat_GameplayTime->Overall(299);
    leaveGameOver();
    EXPECT_EQ(opened, 0);
    root->Stat_GameplayTime->Overall(301);
    leaveGameOver();
    // The second pass has the same play time but opens nothing, because the prompt has already
    // marked the game as rated.
    leaveGameOver();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(GameSettings::HasUserRatedTheGame);
}

TEST_F(RootFlowTest, SaveBatteryChangesTheFrameRateAtOnce) {
    frames(1);
    EXPECT_EQ(engine.targetFrameRate(), 60);
    GameSettings::saveBattery.Value(true);
    EXPECT_EQ(engine.targetFrameRate(), 30);
    // Changes the same setting by its enum value, to show that both ways in reach the same
    // reaction.
    SavedSettings::Instance().Set(SettingsBoolEnum::saveBattery, false);
    EXPECT_EQ(engine.targetFrameRate(), 60);
}

TEST_F(RootFlowTest, SettingsStartAtTheirDefaultsAndOnlyRealChangesReactAndSave) {
    const std::vector<std::pair<SettingsBoolEnum, bool>> defaults = {
        {SettingsBoolEnum::isGooglePlayAllowed, true},
        {SettingsBoolEnum::isMusicActive, true},
        {SettingsBoolEnum::IsGlobalSoundActive, true},
        {SettingsBoolEnum::isVibrateAllowed, false},
        {SettingsBoolEnum::saveBattery, false},
        {SettingsBoolEnum::debugLogEnabled, false},
        {SettingsBoolEnum::HasUserFinishedTutorial, false},
        {SettingsBoolEnum::HasUserRatedTheGame, false},
        {SettingsBoolEnum::SimplifiedGameplay, true},
        {SettingsBoolEnum::isFpsDisplayed, false}};
    // No frame has run yet, so the defaults must be in place once the root is added.
    for (const auto& [setting, value] : defaults)
        EXPECT_EQ(SavedSettings::Instance().Get(setting), value) << settingName(setting);
    EXPECT_FALSE(SavedSettings::Instance().IsRegistered("LeftHanded"));

    frames(1);
    // The counter is class-wide and may already be above zero, so only its growth is compared.
    const auto requests = SaveManager::saveRequests;
    SavedSettings::Instance().Set(SettingsBoolEnum::isVibrateAllowed, false);  // unchanged
    EXPECT_EQ(SaveManager::saveRequests, requests);
    // Unlike Set above, the handle does not compare with the old value: writing false over false
    // still asks for one save.
    GameSettings::isVibrateAllowed.Value(false);  // the handle always writes
    EXPECT_EQ(SaveManager::saveRequests, requests + 1);
}

TEST_F(RootFlowTest, ASettingsRecordLoadsTheNamesItKnowsAndRefusesUnevenLists) {
    SavedSettings::Save record;
    record.hasKeys = record.hasValues = true;
    // The second name is unknown to this build. It is skipped without an error, and the known one
    // beside it still loads.
    record.BoolsKeys = {"saveBattery", "FromANewerVersion"};
    record.BoolsValues = {true, true};
    SavedSettings::Load(record);
    EXPECT_TRUE(GameSettings::saveBattery);
    EXPECT_EQ(engine.targetFrameRate(), 60) << "loading runs no reaction";
    // Two keys now face one value, and these counts appear in the message expected below.
    record.BoolsValues = {true};
    // Caught by hand because EXPECT_THROW would check the type but not the text.
    try {
        SavedSettings::Load(record);
        FAIL() << "uneven lists were accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "there are 2 keys and 1 values after deserialization. Make sure that both key "
                     "and value types are serializable.");
    }
}

TEST_F(RootFlowTest, AToggleBoundToASettingChangesItAndShowsItsObjects) {
    frames(1);
    engine::GameObject* holder = engine.createObject("VibrateToggle");
    engine::GameObject* onMark = engine.createObject("On");
    engine::GameObject* offMark = engine.createObject("Off");
    // The setting, the toggle and both lists are filled in before construction ends, so the
    // binding finds them when it first reads the setting.
    engine.beginConstruction();
    auto* toggle = holder->addComponent<engine::Toggle>();
    auto* bind = holder->addComponent<BindToSettingBool>();
    bind->setting = SettingsBoolEnum::isVibrateAllowed;
    bind->toggle = toggle;
    bind->ActiveOnTrue = {onMark};
    bind->ActiveOnFalse = {offMark};
    engine.endConstruction();
    // No frame has run, so ending the construction is enough to bring the toggle and both marks in
    // line with the setting.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(onMark->activeSelf());
    EXPECT_TRUE(offMark->activeSelf());
    // The change travels from the toggle to the setting, and the marks swap within the same call.
    toggle->setIsOn(true);
    EXPECT_TRUE(GameSettings::isVibrateAllowed);
    EXPECT_TRUE(onMark->activeSelf());
    EXPECT_FALSE(offMark->activeSelf());
}
