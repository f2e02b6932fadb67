#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "game/progression/Objective.h"

namespace Halvo {

enum class AchievementState : int { Hidden = 0, Reveal = 1, Unlock = 2 };

/// A permanent goal: an objective that, once complete, stays unlocked, shows an alert, is
/// saved, counts its points towards the achievement score and is reported to the social games
/// service (IAchievementReporter). Achievements come in series sharing an id, ranked from 1.
/// Each owns its objective and joins the class-wide registry `thisSet` while it exists.
class Achievement {
public:
    struct thisSavable {
        int id = 0;
        int rank = 0;
        bool unlocked = false;
        bool gpgSync = false;
        bool operator==(const thisSavable&) const = default;
    };
    struct Save {
        std::vector<thisSavable> objectList;
        bool operator==(const Save&) const = default;
    };
    /// The achievement score.
    struct StatClass {
        int pointsCurrent = 0;
        int pointsMax = 0;
        float pointsCompletionFactor = 0;
        int quantityCurrent = 0;
        int quantityMax = 0;
    };

    /// Throws std::runtime_error "Achievement (id,rank) (<id>,<rank>) must be unique" when the
    /// pair is taken. Activates the objective, whose completion unlocks the achievement.
    Achievement(int id, int rank, int points, std::unique_ptr<Objective> objective);
    ~Achievement();
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    static std::unique_ptr<Achievement> Create(int id, int rank, int points,
                                               std::unique_ptr<Objective> objective);
    /// Sets the social-service identifier; empty means never reported.
    Achievement& setGooglePlayAchievement(std::string keyString);

    int Id() const { return id; }
    int Rank() const { return rank; }
    /// Throws (and keeps the old rank) when another achievement has (Id, value).
    void Rank(int value);

    /// The objective's completion: unlocks, saves, alerts, updates the score, reports.
    void Complete();
    bool IsUnlocked() const { return state == AchievementState::Unlock; }
    std::string LogLine() const;

    static void AchievementsChanged();
    static const StatClass& Stats();
    /// Reports every unlocked, unreported achievement that has an identifier, when the
    /// reporter can. The root runs it after every successful sign-in.
    static void SyncWithSocialService();
    static Achievement* getByIdAndRank(int id, int rank);
    static const std::vector<Achievement*>& thisSet();
    /// Throws std::runtime_error "Trying to save a persistent object not loaded" before the
    /// save manager's first load.
    static Save getSave();
    /// Unknown (id, rank) pairs are skipped; a saved lock never re-locks an unlocked
    /// achievement. With sameUser false everything is Reset first.
    static void Load(const Save& save, bool sameUser = true);
    /// Every achievement locked again, unreported, its objective listening.
    static void Reset();
    static void LogAll();

    static inline engine::Event<> OnAchievementChanged;

    int id;
    int rank = 0;
    int points;
    std::unique_ptr<Objective> objective;
    AchievementState state = AchievementState::Reveal;
    std::string googlePlayAchievement;
    bool isUnlockStateSyncWithGooglePlayGames = false;

private:
    static inline std::optional<StatClass> stats;
};

void to_json(nlohmann::json& j, const Achievement::thisSavable& s);
void from_json(const nlohmann::json& j, Achievement::thisSavable& s);
void to_json(nlohmann::json& j, const Achievement::Save& s);
void from_json(const nlohmann::json& j, Achievement::Save& s);

}  // namespace Halvo
