#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runner/RunnerServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FilePreferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VolumeSettings.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SavedSettings.h"
#include "game/scenes/SettingsPanel.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kMusicLevel = 0.6f;  // the music channel's own level, as the window sets it
using Halvo::SavedSettings;
using Halvo::SaveManager;

// One run of the game on a device whose preferences live in `file`: the root, an audio
// manager, and the settings panel on a canvas, English texts.
class SettingsRun {
public:
    explicit SettingsRun(const std::filesystem::path& file) : prefs(file) {
        // The save document goes into the same device preferences, as in the game.
        config.savePass = "Tq4wZ8nB2kLs";
        e.setService<Halvo::GameConfig>(&config);
        e.setService<engine::Preferences>(&prefs);
        game = std::make_unique<TestGame>(e);
        e.tick(kFrame);
        engine::GameObject* o = e.createObject("AudioManager");
        e.beginConstruction();
        audio = o->addComponent<Halvo::AudioManager>();
        audio->efxSource = o->addComponent<engine::AudioSource>();
        audio->musicSource = o->addComponent<engine::AudioSource>();
        audio->musicSource->setVolume(kMusicLevel);
        e.endConstruction();
        buildPanel();
        e.tick(kFrame);
    }
    ~SettingsRun() {
        // Destroyed by hand, so its destroy hook clears the one audio manager of the run.
        e.destroy(&audio->gameObject());
        e.setService<engine::Preferences>(nullptr);
        e.setService<Halvo::GameConfig>(nullptr);
    }

    void buildPanel() {
        e.beginConstruction();
        engine::GameObject* camera = e.createObject("Main Camera");
        camera->transform().setPosition({0, 0, -10});
        camera->addComponent<engine::Camera>();
        engine::GameObject* canvas = e.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* panel = &Halvo::Widgets::fill(e, canvas, "SettingsPanel")->gameObject();
        Halvo::buildSettingsPanel(e, *panel);
        e.endConstruction();
    }

    // Plays an input script that names its widgets; false when a name matched nothing.
    bool play(const std::string& text, float seconds = 0.4f) {
        ScriptSession script(e, text);
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
        return !script.failure().has_value();
    }
    template <typename T>
    T* widget(const std::string& name) {
        engine::GameObject* o = e.find(name);
        return o ? o->getComponent<T>() : nullptr;
    }

    engine::FilePreferences prefs;  // outlives the engine, whose root may still save
    Halvo::GameConfig config;
    engine::Engine e;
    engine::PhysicsWorld physics{e};
    halvo::app::RunnerServices services;
    halvo::app::ScopedGamemodeServices installed{e, services};
    std::unique_ptr<TestGame> game;
    Halvo::AudioManager* audio = nullptr;
};

class SettingsPanel : public testing::Test {
protected:
    // The value the last stored save document holds for `name`, or "absent".
    static std::string savedSetting(const std::string& name) {
        const auto doc = nlohmann::json::parse(SaveManager::lastSavedString, nullptr, false);
        if (!doc.is_object() || !doc.contains("GameSettings"))
            return "no document";
        const auto& keys = doc["GameSettings"]["BoolsKeys"];
        const auto& values = doc["GameSettings"]["BoolsValues"];
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == name)
                return values[i].get<bool>() ? "on" : "off";
        }
        return "absent";
    }
    TempFolder device;
    std::filesystem::path prefsFile = device / engine::FilePreferences::kFileName;
};

}  // namespace

TEST_F(SettingsPanel, EachToggleChangesItsSettingAndTheSavedDocument) {
    SettingsRun run(prefsFile);
    // The information box that turning simplified controls off opens comes last.
    const char* settings[] = {"isMusicActive",  "IsGlobalSoundActive", "isVibrateAllowed",
                              "saveBattery",    "isGooglePlayAllowed", "ColourBlindAid",
                              "ReducedFlashes", "SimplifiedGameplay"};
    for (const std::string name : settings) {
        SCOPED_TRACE(name);
        const std::string widgetName = "Settings/" + name;
        auto* toggle = run.widget<engine::Toggle>(widgetName);
        ASSERT_NE(toggle, nullptr);
        const bool before = SavedSettings::Instance().Get(name);
        EXPECT_EQ(toggle->isOn(), before);
        ASSERT_TRUE(run.play("0.05 tap " + widgetName + "\n"));
        EXPECT_EQ(SavedSettings::Instance().Get(name), !before);
        EXPECT_EQ(toggle->isOn(), !before);
        EXPECT_EQ(savedSetting(name), before ? "off" : "on");
    }
    // The one-time flags and the developer's switches are not offered.
    for (const char* hidden :
         {"HasUserFinishedTutorial", "HasUserRatedTheGame", "debugLogEnabled", "isFpsDisplayed"}) {
        EXPECT_EQ(run.e.find(std::string("Settings/") + hidden), nullptr) << hidden;
    }
}

TEST_F(SettingsPanel, VolumesAreAppliedAndKeptInTheDevicePreferencesNotInTheSave) {
    {
        SettingsRun first(prefsFile);
        EXPECT_FLOAT_EQ(first.audio->musicSource->volume(), kMusicLevel);
        ASSERT_TRUE(first.play("0.05 tap Settings/MusicVolume\n"));
        ASSERT_TRUE(first.play("0.05 tap Settings/EffectsVolume\n"));
        EXPECT_NEAR(first.audio->musicVolume(), 0.5f, 0.01f);
        EXPECT_NEAR(first.audio->musicSource->volume(), kMusicLevel * 0.5f, 0.01f);
        EXPECT_NEAR(first.audio->efxSource->volume(), 0.5f, 0.01f);
        // Something else is saved: the volumes still do not go into the document.
        SavedSettings::Instance().Set(Halvo::SettingsBoolEnum::isVibrateAllowed, true);
        first.e.tick(kFrame);
        ASSERT_NE(savedSetting("isVibrateAllowed"), "no document");
        EXPECT_EQ(SaveManager::lastSavedString.find("Volume"), std::string::npos);
    }
    SettingsRun second(prefsFile);
    EXPECT_NEAR(second.prefs.getFloat(Halvo::VolumeSettings::kMusicKey), 0.5f, 0.01f);
    EXPECT_NEAR(second.audio->musicSource->volume(), kMusicLevel * 0.5f, 0.01f);
    EXPECT_NEAR(second.audio->efxSource->volume(), 0.5f, 0.01f);
    EXPECT_NEAR(second.widget<engine::Slider>("Settings/MusicVolume")->value(), 0.5f, 0.01f);
    // A music change fades back to the channel's level at the player's volume.
    second.audio->SetAsMusic(second.audio->MusicMainMenu);
    for (int i = 0; i < 90; ++i)
        second.e.tick(kFrame);
    EXPECT_NEAR(second.audio->musicSource->volume(), kMusicLevel * 0.5f, 0.01f);
}

TEST_F(SettingsPanel, StoredVolumesOutsideTheRangeAreClamped) {
    struct Case {
        float stored;
        float applied;
    } cases[] = {{-2, 0}, {0.25f, 0.25f}, {7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            engine::FilePreferences prefs(prefsFile);
            prefs.setFloat(Halvo::VolumeSettings::kEffectsKey, c.stored);
            ASSERT_TRUE(prefs.flush());
        }
        SettingsRun run(prefsFile);
        EXPECT_FLOAT_EQ(run.audio->efxSource->volume(), c.applied);
    }
}
