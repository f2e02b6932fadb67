#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

#include "app/runner/Options.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Config.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/LocalSocialService.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/platform/Resources.h"
#include "game/persistence/GameConfig.h"

namespace halvo::app {

class SaveStress;

/// What the game needs from the device before its first frame: the configuration, the data
/// folder with the device preferences, the resources and the localisation. Attached to an
/// engine, it registers them as that engine's services, where the game looks for them.
class GamePlatform {
public:
    /// Loads the configuration (defaults from the assets folder, then `--config`), checks
    /// it, opens the data folder (`--data-dir`) and its preferences, the language tables and
    /// the text resources. `assetsOverride` picks the assets folder (tests).
    /// Throws engine::ConfigError for an unusable configuration file and
    /// engine::LocalizationError for an unusable language table (both exit code 2), and
    /// engine::AssetsFolderError or engine::DataFolderError when a folder is missing, and
    /// engine::DataFolderInUse when another game holds the data folder.
    /// Notices for the player (a preferences file kept aside, preferences that cannot be
    /// written) are written to `noticeEcho` (null: none) as they come and wait in notices().
    explicit GamePlatform(const Options& options,
                          const std::optional<std::string>& assetsOverride = std::nullopt,
                          std::ostream* noticeEcho = &std::cerr);
    ~GamePlatform();
    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

    const std::filesystem::path& assets() const { return assets_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const engine::Config& config() const { return config_; }
    engine::FilePreferences& preferences() { return *preferences_; }
    engine::Localization& localization() { return localization_; }
    engine::Resources& resources() { return resources_; }
    /// What the player must be told, for a screen to show.
    engine::PlayerNotices& notices() { return notices_; }

    /// Hands the platform to an engine: registers the game's configuration values, the
    /// localisation, the resources, the device preferences, the player notices and the social
    /// games service as services, drives the social service's completions and
    /// has the preferences' writer report its results each frame. Detach before the engine goes.
    void attach(engine::Engine& engine);
    void detach(engine::Engine& engine);

    /// Writes what the game still has pending (the save of the last frame, the preferences)
    /// and waits until it is on disk.
    void writeEverythingPending();

private:
    class WriterPoll;

    engine::PlayerNotices notices_;
    std::filesystem::path assets_;
    engine::Config config_;
    std::filesystem::path dataFolder_;
    // Held until everything below is written and gone.
    std::unique_ptr<engine::DataFolderLock> lock_;
    // The writer outlives the preferences that hand it their file.
    engine::BackgroundWriter writer_;
    std::unique_ptr<engine::FilePreferences> preferences_;
    std::unique_ptr<WriterPoll> writerPoll_;
    std::unique_ptr<engine::LocalSocialService> social_;
    std::unique_ptr<SaveStress> stress_;
    engine::Localization localization_;
    engine::Resources resources_;
    Halvo::GameConfig values_;
};

/// The platform serves an engine while this lives (GamePlatform::attach); leaving writes what is
/// pending (GamePlatform::detach). The engine must outlive it.
class AttachedPlatform {
public:
    AttachedPlatform(GamePlatform& platform, engine::Engine& engine)
        : platform_(platform), engine_(engine) {
        platform.attach(engine);
    }
    ~AttachedPlatform() { platform_.detach(engine_); }
    AttachedPlatform(const AttachedPlatform&) = delete;
    AttachedPlatform& operator=(const AttachedPlatform&) = delete;

private:
    GamePlatform& platform_;
    engine::Engine& engine_;
};

}  // namespace halvo::app
