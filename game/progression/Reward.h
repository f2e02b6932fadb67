#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"

namespace Halvo {

struct ModeUnlockReward;

enum class RewardType : int {
    Null = 0,
    Gamemode = 1,
    Cosmetic = 2,
    Ui = 3,
    Upgrade = 4,
    RiskForScore = 5
};

/// An improvement revealed at an experience level and bought with the currency; while owned
/// and active, its action adjusts the match parameters before every match. Rewards come in
/// series sharing an id, one reward per rank, bought rank by rank. Every reward joins the
/// class-wide registry `thisSet` while it exists.
class Reward {
public:
    struct thisSavable {
        int id = 0;
        int rank = 0;
        bool shownAsNew = false;
        bool bought = false;
        bool active = false;
        bool operator==(const thisSavable&) const = default;
    };
    struct Save {
        std::vector<thisSavable> objectList;
        bool operator==(const Save&) const = default;
    };
    /// Why a purchase is refused; None when it may go ahead.
    enum class BuyRefusal {
        None,
        NotRevealed,
        AlreadyBought,
        PreviousRankNotOwned,
        NotEnoughMoney
    };

    /// Throws std::runtime_error "Reward (id,rank) (<id>,<rank>) must be unique | <name>" when
    /// the pair is taken.
    Reward(int id, int revealAtLevel, RewardType rewardType, std::string textHidden,
           std::string textRevealed, std::string textHelp, std::function<void(int)> activeAction,
           int IapMoneyCost = 0, int rank = 1);
    /// The same with an action that ignores the rank.
    Reward(int id, int revealAtLevel, RewardType rewardType, std::string textHidden,
           std::string textRevealed, std::string textHelp, std::function<void()> activeAction,
           int IapMoneyCost = 0, int rank = 1);
    /// A mode's unlock: always active, one rank.
    explicit Reward(const ModeUnlockReward& unlock);
    ~Reward();
    Reward(const Reward&) = delete;
    Reward& operator=(const Reward&) = delete;

    int Id() const { return id; }
    int Rank() const { return rank; }
    void Rank(int value);
    int RevealAtLevel() const { return revealAtLevel; }
    bool Bought() const { return bought; }
    bool Active() const { return (isAlwaysActive && bought) || active; }
    /// Switching off an owned always-active reward is ignored; anything else saves.
    void Active(bool value);
    bool IsAlwaysActive() const { return isAlwaysActive; }
    Reward& SetAsAlwaysActive(bool value);
    Reward& SetNameOfSpriteResourceInUi(std::string name);
    bool IsRevealed() const;

    /// Takes the reward: active when it activates on purchase, alert, save, purchase event,
    /// "RewardBuy" for a paid one. Charges nothing.
    void setAsBought();
    /// Whether the player may buy it now, and why not.
    BuyRefusal CanBuy() const;
    /// The player asks to buy: a free reward is taken at once, a paid one goes through the
    /// currency account's confirmation. False (nothing asked, nothing charged) when refused.
    bool Buy();
    /// The confirmed purchase: checks again, takes the reward and charges its price.
    bool BuyConfirmed();

    static Reward* getByIdAndRank(int id, int rank);
    static const std::vector<Reward*>& thisSet();
    /// Runs the action of every owned, active reward, in registry order.
    static void runAllActives();
    /// Announces the rewards newly revealed at the player's level, once each.
    static void CheckForNewRewards();
    /// Takes every revealed free reward not owned yet, rank by rank (what listing them does).
    static void TakeFreeRewards();
    /// The player's level (XpManager; 1 without one).
    static int PlayerLevel();
    /// Throws std::runtime_error "Trying to save a persistent object not loaded" before the
    /// save manager's first load.
    static Save getSave();
    /// Unknown (id, rank) pairs are skipped. With sameUser false everything is Reset first.
    static void Load(const Save& save, bool sameUser = true);
    /// Nothing owned or active; the announcements stay.
    static void Reset();
    static void LogAll();
    std::string LogLine() const;

    static inline bool savingAllowed = true;
    static inline engine::Event<> OnRewardBought;
    /// Set for every newly announced reward; the rewards counter consumes it.
    static inline bool showNewRewardAlert = false;

    int id;
    int rank = 0;
    RewardType rewardType;
    int revealAtLevel;
    std::string textHidden;
    std::string textRevealed;
    std::string textHelp;
    std::function<void(int)> activeAction;
    int IapMoneyCost;
    bool shownAsNew = false;
    bool bought = false;
    bool active = false;
    bool isAlwaysActive = false;
    bool activateOnBuy = true;
    bool hasToBuyRankByRank = true;
    std::string nameOfSpriteResourceInUi;
};

std::string RewardTypeName(RewardType type);

void to_json(nlohmann::json& j, const Reward::thisSavable& s);
void from_json(const nlohmann::json& j, Reward::thisSavable& s);
void to_json(nlohmann::json& j, const Reward::Save& s);
void from_json(const nlohmann::json& j, Reward::Save& s);

}  // namespace Halvo
