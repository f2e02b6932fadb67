#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/scene/Engine.h"
#include "game/currency/IapMoney.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SecurePlayerPrefs.h"
#include "game/progression/XpManager.h"
#include "game/services/GameServices.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/TestGame.h"

namespace persistence_test {

inline const std::string kPass = "Kq7vR2pL9xWm";

/// A game's persistence in memory: device preferences, the pass phrase, an engine with a root
/// object built by start() (which loads the save), and recording services. Between runs the
/// device's engine serves the preferences and the pass phrase.
class SaveFixture : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        config.savePass = kPass;
        registerDevice(device);
    }
    void TearDown() override { stop(); }
    void registerDevice(engine::Engine& e) {
        e.setService<engine::Preferences>(storage);
        e.setService<Halvo::GameConfig>(&config);
        e.setService<engine::PlayerNotices>(notices);
    }

    /// A new run of the game on the same preferences: a fresh engine and root.
    void start() {
        stop();
        engine = std::make_unique<engine::Engine>();
        registerDevice(*engine);
        doubles = Halvo::GameServices::Recording();
        doubles.experience.reset();  // the root's own experience manager
        doubles.registerIn(*engine);
        game = std::make_unique<TestGame>(*engine);
        root = Halvo::GameManager::instance;
    }
    void stop() {
        if (!engine)
            return;
        engine->destroy(&root->gameObject());
        game.reset();
        engine.reset();
        root = nullptr;
    }
    void frame() { engine->tick(1.0f / 60.0f); }

    /// The document stored in the "data" slot, decrypted and parsed.
    nlohmann::json stored() const {
        return nlohmann::json::parse(Halvo::SecurePlayerPrefs::GetString("data", kPass), nullptr,
                                     false);
    }
    void storeDocument(const nlohmann::json& doc) {
        Halvo::SecurePlayerPrefs::SetString("data", doc.dump(), kPass,
                                            Halvo::LocalSaveSystem::Instance());
    }

    engine::MemoryPreferences prefs;
    /// The device preferences the game uses: `prefs` unless a test puts a file in their place.
    engine::Preferences* storage = &prefs;
    /// The device's notices for the player (none unless a test gives them).
    engine::PlayerNotices* notices = nullptr;
    Halvo::GameConfig config;
    engine::Engine device;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<TestGame> game;
    Halvo::GameServices doubles;
    Halvo::GameManager* root = nullptr;
};

}  // namespace persistence_test
