#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/modes/ModeUnlockReward.h"
#include "game/services/GameServices.h"

namespace Halvo {

class Gamemode;

/// Named analytics parameters, in sending order.
using AnalyticsParams = AnalyticsParameters;

/// Everything the modes ask of the rest of the game: scenes, analytics, rewards, the social
/// games service, dialogs, localisation, the currency account and the root's benchmark flag.
/// The game registers its implementation in the engine (tests register a
/// RecordingGamemodeServices or the game's own).
class GamemodeServices {
public:
    virtual ~GamemodeServices() = default;

    /// Loads a scene by name (at the end of the frame).
    virtual void loadScene(const std::string& name) = 0;
    /// Sends an analytics event.
    virtual void sendAnalytics(const std::string& eventName, const AnalyticsParams& params) = 0;
    /// Runs the actions of every owned, active reward (they adjust the match parameters).
    virtual void runAllActiveRewards() = 0;
    /// Registers the reward that unlocks a mode; may throw on a duplicate reward.
    virtual void addUnlockReward(ModeUnlockReward reward) = 0;
    /// Whether the social games service reports the local user as signed in.
    virtual bool isAuthenticated() = 0;
    /// The player's setting that allows the social games service.
    virtual bool isGooglePlayAllowed() = 0;
    /// Posts a score to a social-service board; `done(success)` runs later or at once.
    virtual void reportScore(const std::string& leaderboardId, long long score,
                             std::function<void(bool)> done) = 0;
    /// Shows the information box.
    virtual void showInformation(const std::string& text) = 0;
    /// Opens the leaderboard screen on this mode.
    virtual void showLeaderboard(Gamemode& mode) = 0;
    /// The text of a localisation term.
    virtual std::string term(const std::string& key) = 0;
    /// An amount of currency rendered as text in a colour (named-value formatting).
    virtual std::string namedValue(int amount, const std::string& colour) = 0;
    /// Asks the player to confirm a spend; the answer comes later. A null callback is skipped;
    /// a null `onNoEnoughMoney` leaves a short balance to the account's own handling.
    virtual void querySpend(int cost, const std::string& prompt, std::function<void()> onSuccess,
                            std::function<void()> onFail,
                            std::function<void()> onNoEnoughMoney) = 0;
    /// Takes currency from the account.
    virtual void spend(int cost, const std::string& sourceForAnalytics) = 0;
    /// Switches the root's benchmark mode.
    virtual void setBenchmarkMode(bool on) = 0;

    /// The services registered in the running engine (Engine::setService). Throws
    /// std::logic_error when none are and no stand-in was set: in the game a missing service
    /// is an error, never a silent double.
    static GamemodeServices& current();
    /// What current() gives in an engine without registered services instead of throwing:
    /// the test programs' recorder. The game never sets one. Returns the previous stand-in.
    static GamemodeServices* standInWhenNoneRegistered(GamemodeServices* services);
};

}  // namespace Halvo
