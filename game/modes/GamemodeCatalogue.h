#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/modes/Gamemode.h"

namespace Halvo {

/// The root object's game modes: the builder of the ten modes with their leaderboards, unlocks
/// and parameter settings, the stage difficulty curve, and the bonus offer made before a stage
/// that was lost last time. The root object derives from (or holds) this class; the modes live
/// as long as it does.
class GamemodeCatalogue {
public:
    GamemodeCatalogue();
    virtual ~GamemodeCatalogue();
    GamemodeCatalogue(const GamemodeCatalogue&) = delete;
    GamemodeCatalogue& operator=(const GamemodeCatalogue&) = delete;

    /// Builds every mode in catalogue order, their match scene being `gameplaySceneName`.
    /// Unlock rewards go to GamemodeServices; if registering one fails, the modes made so far
    /// are dropped again and the error propagates.
    void InitGamemodes(const std::string& gameplaySceneName = "gameplay");

    /// The stage curve: turns a stage number into tempo, goal, danger time and element size in
    /// the match parameters, and switches the goal on and the tempo raise off. A stage below 1
    /// plays as stage 1.
    static void setStageInGamemode(int stage, int easyGoalScore = 50, int hardGoalScore = 251,
                                   int easySpeed = 30, int hardSpeed = 110,
                                   float easyElementSize = 0.9f, float hardElementSize = 1.2f,
                                   float easyDangerDuration = 6, float hardDangerDuration = 3);

    /// Before a stage lost last time (the stage's parameters are already set): from 90 % of
    /// progress on, offers a head start of 20 % of the best progress for 1 currency unit;
    /// otherwise, on refusal or without the money, starts the stage as it is.
    void toDoOnConsecutiveLoss(Gamemode& mode);

    /// The ten league names, lowest first. Each is shown through its term key, LeagueTerm.
    static const std::vector<std::string>& LeagueNames();
    /// The term key of a league's name ("league/Bronze League").
    static std::string LeagueTerm(const std::string& leagueName);
    /// The term keys of the modes' names and descriptions, in catalogue order.
    static const std::vector<const char*>& ModeTermKeys();

    /// Social-service leaderboard identifiers per mode, read by InitGamemodes. A mode missing
    /// here takes the configuration value named after its enumeration name (GameConfig); a
    /// mode without either gets an empty identifier, which never posts.
    std::map<GameModesEnum, std::string> leaderboardIds;

    /// The modes this catalogue made, in creation order.
    const std::vector<std::unique_ptr<Gamemode>>& modes() const { return owned_; }

private:
    Gamemode& keep(std::vector<std::unique_ptr<Gamemode>>& made, std::unique_ptr<Gamemode> mode);
    HybridLeaderboard board(GameModesEnum mode) const;
    void makeModes(std::vector<std::unique_ptr<Gamemode>>& made);

    std::vector<std::unique_ptr<Gamemode>> owned_;
};

}  // namespace Halvo
