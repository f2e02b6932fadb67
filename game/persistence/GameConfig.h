#pragma once

#include <map>
#include <string>

#include "engine/platform/Config.h"

namespace engine {
class Engine;
}

namespace Halvo {

/// The configuration values the game's classes read, taken from the configuration file once
/// at start-up and checked by GameConfigCheck. None of them is ever logged.
struct GameConfig {
    std::string savePass;       ///< the save's pass phrase, 12 characters
    std::string dailyUrl;       ///< the day endpoint, scheme://host/gameday.php
    std::string apiUrl;         ///< the general endpoint, scheme://host/api.php
    std::string checkSalt;      ///< the server's check salt, 7 characters, never sent
    int dayOffsetMin = 0;       ///< smallest offset of the day check
    int dayOffsetMax = 0;       ///< largest offset of the day check
    std::string applicationId;  ///< the store identifier of the application
    std::string productName;    ///< the application's product name
    std::string versionName;    ///< the application's version text
    int versionCode = 0;        ///< the application's numeric version
    std::string iosStoreLink;   ///< the iOS store's app-page link, the identifier follows
    std::string adsGameId;      ///< the advertisement service's game identifier
    std::string rewardedPlacement;
    std::string
        desktopStoreUrl;  ///< the store page a desktop opens after a high rating; empty: none
    std::string privacyPolicyUrl;  ///< the privacy policy the notice links to; empty: no link
    bool adsFill = true;           ///< the simulated advertisement service has advertisements
    std::string adsResult =
        "finished";               ///< how simulated advertisements end: finished, failed, skipped
    int adsCountdownSeconds = 5;  ///< length of the simulated advertisement in the window
    std::map<std::string, std::string> leaderboardIds;  ///< by game mode name
    std::map<std::string, std::string> achievementIds;  ///< by "id_rank"
    std::string debugLockSalt;  ///< Base64 salt of the debug panel's code lock
    std::string debugLockHash;  ///< Base64 hash of the debug panel's code lock

    /// Checks `config` (GameConfigCheck) and reads the values out of it. Throws
    /// engine::ConfigError naming the file and the setting for anything unusable.
    static GameConfig From(const engine::Config& config);

    /// The values registered in the running engine (Engine::setService<GameConfig>; the
    /// application registers the configuration file's values at start-up). Without them a
    /// value-less record (every text empty) stands in, which makes encryption refuse to work
    /// rather than use a wrong pass phrase.
    static const GameConfig& Current();
    /// The same for code that holds its engine (a component asks its own).
    static const GameConfig& Of(const engine::Engine& engine);
};

}  // namespace Halvo
