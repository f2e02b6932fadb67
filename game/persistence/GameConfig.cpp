#include "game/persistence/GameConfig.h"

#include "game/persistence/GameConfigCheck.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

std::map<std::string, std::string> textsUnder(const engine::Config& config,
                                              const std::string& key) {
    std::map<std::string, std::string> out;
    const auto& node = config.node(key);
    // GameConfigCheck looks only for control characters in these lists, so wrong types and empty
    // texts are caught here. The error names the full path, such as "social.leaderboards.Classic"
    // for an entry "Classic"; an empty object gives an empty map.
    if (!node.is_object())
        throw config.errorAt(key, "setting \"" + key + "\" must be an object");
    for (const auto& [name, value] : node.items()) {
        if (!value.is_string() || value.get<std::string>().empty()) {
            throw config.errorAt(key + "." + name,
                                 "setting \"" + key + "." + name + "\" must be a text");
        }
        out[name] = value.get<std::string>();
    }
    return out;
}

}  // namespace

GameConfig GameConfig::From(const engine::Config& config) {
    GameConfigCheck::run(config);
    GameConfig c;
    const std::string scheme = config.string("server.scheme") + "://";
    c.savePass = config.string("save.passPhrase");
    c.dailyUrl = scheme + config.string("server.dayHost") + "/gameday.php";
    c.apiUrl = scheme + config.string("server.apiHost") + "/api.php";
    c.checkSalt = config.string("server.checkSalt");
    c.dayOffsetMin = config.integer("day.offsetMin");
    c.dayOffsetMax = config.integer("day.offsetMax");
    c.applicationId = config.string("app.applicationId");
    c.productName = config.string("app.productName");
    c.versionName = config.string("app.versionName");
    c.versionCode = config.integer("app.versionCode");
    c.iosStoreLink = config.string("app.iosStoreLink");
    c.adsGameId = config.string("ads.gameId");
    c.rewardedPlacement = config.string("ads.rewardedPlacement");
    c.desktopStoreUrl = config.string("app.desktopStoreUrl");
    c.privacyPolicyUrl = config.string("app.privacyPolicyUrl");
    c.adsFill = config.boolean("ads.fill");
    c.adsResult = config.string("ads.result");
    c.adsCountdownSeconds = config.integer("ads.countdownSeconds");
    c.leaderboardIds = textsUnder(config, "social.leaderboards");
    c.achievementIds = textsUnder(config, "social.achievements");
    c.debugLockSalt = config.string("debug.lockSalt");
    c.debugLockHash = config.string("debug.lockHash");
    return c;
}

namespace {

// What stands in for unregistered values: every text empty.
const GameConfig& valueLess() {
    static const GameConfig none;
    return none;
}

}  // namespace

const GameConfig& GameConfig::Of(const engine::Engine& engine) {
    const GameConfig* registered = engine.service<GameConfig>();
    return registered ? *registered : valueLess();
}

const GameConfig& GameConfig::Current() {
    const engine::Engine* engine = engine::Engine::current();
    return engine ? Of(*engine) : valueLess();
}

}  // namespace Halvo
