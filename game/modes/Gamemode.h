#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/common/SafeInt.h"
#include "game/modes/GameModesEnum.h"
#include "game/modes/ModeUnlockReward.h"
#include "game/online/HybridLeaderboard.h"

namespace Halvo {

/// One playable variant of the match: an arcade mode with a best score, or a staged mode
/// climbed stage by stage. A mode sets up the match parameters for its next game, unlocks at an
/// experience level, may cost currency per game and records finished games. Every mode joins
/// the class-wide registry `thisSet` for as long as it exists (not copyable, not movable).
/// Outside calls go through GamemodeServices.
class Gamemode {
public:
    using SettingsAction = std::function<void(int stage)>;
    using ConsecutiveLossAction = std::function<void(Gamemode&)>;

    /// One saved mode, identified by (gameMode, difficulty).
    struct thisSavable {
        int gameMode = 0;
        int difficulty = 0;
        int currentUserHiScore = 0;
        int playCount = 0;
        int consecutiveLoss = 0;
        bool operator==(const thisSavable&) const = default;
    };
    /// The modes' record in the save document.
    struct Save {
        std::vector<thisSavable> objectList;
        bool operator==(const Save&) const = default;
    };

    Gamemode(GameModesEnum gameMode, int difficulty, std::string modeName,
             SettingsAction actionSettings, int costToPlay = 0, std::string details = "");
    ~Gamemode();
    Gamemode(const Gamemode&) = delete;
    Gamemode& operator=(const Gamemode&) = delete;

    /// An arcade mode; its settings take no stage number.
    static std::unique_ptr<Gamemode> Create(GameModesEnum gameMode, int difficulty,
                                            std::string modeName, std::function<void()> settings,
                                            int costToPlay = 0, std::string details = "");
    /// A staged mode; its settings receive the stage to be played.
    static std::unique_ptr<Gamemode> CreateModeWithStages(GameModesEnum gameMode, int difficulty,
                                                          std::string modeName,
                                                          SettingsAction stageSettings,
                                                          int costToPlay = 0,
                                                          std::string details = "");

    // Configuration; each returns the mode for chaining.
    Gamemode& HideToPlayers(bool value);
    Gamemode& IgnoreRewards(bool value);
    Gamemode& SetEnabled(bool value = true);
    Gamemode& SetHybridLeaderboard(HybridLeaderboard leaderboard);
    Gamemode& setActionOn(ConsecutiveLossAction action);
    Gamemode& setGameplaySceneName(std::string name);
    /// Locks the mode behind a reward revealed at `levelLock` and priced `cost` (0 = free)
    /// whose activation enables the mode. A failure to register the reward leaves the mode as
    /// it was.
    Gamemode& LockUntilLevel(int levelLock, int cost = 0);

    // Stage arithmetic over the best result.
    int LastBeatenStage() const;
    /// Percent (0-99) of the next stage reached at best; 0 when progress is not kept.
    int LastStageProgress() const;
    int NextStage() const { return LastBeatenStage() + 1; }
    /// Plays `stage` (from 1) in this mode's next match without touching the player's
    /// progress: the save keeps the best and the loss count from before the choice, and the
    /// leaderboard hears nothing, until ForgetChosenStages gives them back.
    void ChooseStage(int stage);
    /// Gives every mode with a chosen stage its own best and loss count back (on the way to
    /// the main menu, so a chosen stage lasts for its match and its retries).
    static void ForgetChosenStages();
    /// The best the save keeps: the one from before a chosen stage while one is played.
    int SavedBest() const;
    int SavedConsecutiveLoss() const;

    /// Resets the match parameters, runs the settings for NextStage, then (unless the mode
    /// ignores them) the owned rewards. The first steps of Play; the runner uses it alone.
    void PrepareParameters();
    /// Makes this the current mode, rebuilds the match parameters for the next stage, applies
    /// the rewards, then starts the match (after the currency prompt when the mode costs).
    void Play();
    /// Charges the price, then starts.
    void PlayByPay();
    /// Runs the consecutive-loss action of a staged mode that lost last time, else starts.
    void PlayOrRunActionOnConsecutiveLoss();
    /// Reports "gameModeStart" and loads the match scene.
    void LoadGameplayScene();

    /// Records a finished stage; the match passes min(99, score × 100 / goal) as progress.
    void StageResult(bool isSuccess, int loseProgressPercent = 0);
    /// Offers a result: kept when strictly better, posted to the leaderboard in any case when
    /// the social service is allowed, signed in and the mode has a board. A staged mode adds
    /// the progress, limited to 0-99, to score × 100.
    void SetHiscore(int score, int loseProgressPercent = 0);
    /// Arcade modes: one more game and its score; staged modes: nothing.
    void SetHiscoreAndPlaycount(int score);
    /// Asks the mode's leaderboard for the board of the league of the current best; the answer
    /// may come at once or on a later poll of the social service. Nothing without a
    /// leaderboard.
    void GetScores(HybridLeaderboard::Callback callback);
    /// The same request.
    void GetLeagueRanking(HybridLeaderboard::Callback callback);
    /// Opens the leaderboard screen when the mode has a leaderboard.
    void ShowLeaderboard();
    static void ShowLeaderboard(Gamemode* mode);
    /// Takes `modeName` and `details` in the current language from their term keys (kept as
    /// they are where a key is empty).
    void Relabel();
    /// The unlock reward's texts in the current language: hidden, revealed, help.
    ModeUnlockReward UnlockTexts() const;
    /// Relabel() for every registered mode.
    static void RelabelAll();

    /// Clears the progress: best, games played, losses in a row.
    void Reset();

    // Registry.
    static const std::vector<Gamemode*>& thisSet();
    /// The first registered mode with both values, or null.
    static Gamemode* getByGameModeAndDifficulty(GameModesEnum mode, int difficulty = 0);
    static std::vector<Gamemode*> GamemodesFromGameModesEnum(
        const std::vector<GameModesEnum>& list);
    static std::vector<Gamemode*> GamemodesWithoutHidden();
    static std::vector<GameModesEnum> GameModesEnumWithoutHidden();
    static int CountWithoutHidden();

    /// One entry per mode in registry order. Throws std::runtime_error "Trying to save a
    /// persistent object not loaded" before the save manager's first load.
    static Save getSave();
    /// Applies a save; with sameUser false every mode is Reset first. Unknown modes are skipped;
    /// only best, games played and losses in a row are touched.
    static void Load(const Save& save, bool sameUser = true);

    /// The mode being played (null before the first game).
    static inline Gamemode* currentMode = nullptr;
    /// The mode last started.
    static inline GameModesEnum lastPlayed = GameModesEnum::Null;
    /// The match scene every new mode loads unless told otherwise.
    static inline std::string defaultSceneName = "gameplay";

    GameModesEnum gameMode;
    int difficulty;
    std::string modeName;
    std::string details;
    std::string nameTerm;     ///< term key of modeName ("gamemode_name/BasicSA")
    std::string detailsTerm;  ///< term key of details ("gamemode/BasicSA")
    SettingsAction actionSettings;
    ConsecutiveLossAction actionOnConsecutiveLoss;
    std::optional<HybridLeaderboard> hybridLeaderboard;
    bool isEnabled = false;
    SafeInt currentUserHiScore = 0;
    int playCount = 0;
    int consecutiveLoss = 0;
    int costToPlay = 0;
    int levelLock = 0;
    /// The stars the unlock reward costs once revealed (0: it unlocks by itself).
    int levelLockCost = 0;
    bool hideToPlayer = false;
    bool hasStages = false;
    bool ignoreRewards = false;
    bool includeStageProgressInScore = true;
    std::string nameOfSpriteResourceInUi;
    std::string gameplaySceneName;

private:
    void postToLeaderboard(long long value);
    struct Progress {
        int best = 0;
        int consecutiveLoss = 0;
    };
    std::optional<Progress> progressBehindChosenStage_;
};

void to_json(nlohmann::json& j, const Gamemode::thisSavable& s);
/// Missing members read as 0; wrong types throw nlohmann::json exceptions.
void from_json(const nlohmann::json& j, Gamemode::thisSavable& s);
void to_json(nlohmann::json& j, const Gamemode::Save& s);
void from_json(const nlohmann::json& j, Gamemode::Save& s);

}  // namespace Halvo
