/*
 * Keeps the registry of rewards and carries out the state changes of a single one, from creation
 * to purchase and effect. The constructors all end in the one whose action takes a rank, which
 * checks the (id, rank) pair and then joins the registry; the destructor leaves it. Lookup,
 * announcements and the running of actions walk that registry in creation order. Switching a
 * reward or taking it asks for a save only while savingAllowed is set.
 */
#include "game/progression/Reward.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/modes/ModeUnlockReward.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/UiRewardStats.h"
#include "game/progression/XpManager.h"
#include "game/services/GameServices.h"
#include "game/services/Services.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/MessageAlert.h"
#include "game/ui/Terms.h"

namespace Halvo {

namespace {

// Created on first use, so a reward built during static initialisation still finds it. It holds
// plain pointers and owns none of the rewards.
std::vector<Reward*>& registry() {
    static std::vector<Reward*> all;
    return all;
}

std::function<void(int)> ignoreRank(std::function<void()> action) {
    // An empty action has to stay empty: a lambda around it would pass the test in runAllActives
    // and then throw when called.
    if (!action)
        return nullptr;
    return [action = std::move(action)](int) { action(); };
}

}  // namespace

std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Null:
            return "Null";
        case RewardType::Gamemode:
            return "Gamemode";
        case RewardType::Cosmetic:
            return "Cosmetic";
        case RewardType::Ui:
            return "Ui";
        case RewardType::Upgrade:
            return "Upgrade";
        case RewardType::RiskForScore:
            return "RiskForScore";
    }
    return std::to_string(static_cast<int>(type));
}

Reward::Reward(int id, int revealAtLevel, RewardType rewardType, std::string textHidden,
               std::string textRevealed, std::string textHelp,
               std::function<void(int)> activeAction, int IapMoneyCost, int rank)
    : id(id),
      rewardType(rewardType),
      revealAtLevel(revealAtLevel),
      textHidden(std::move(textHidden)),
      textRevealed(std::move(textRevealed)),
      textHelp(std::move(textHelp)),
      activeAction(std::move(activeAction)),
      IapMoneyCost(IapMoneyCost) {
    // The pair is checked before the reward joins the registry, so a refused duplicate throws
    // without leaving a dangling pointer there.
    Rank(rank);
    // For example, id 7 at rank 2 gives "reward_7_2". Changing the rank later does not change this
    // name.
    nameOfSpriteResourceInUi = fmt::format("reward_{}_{}", id, this->rank);
    registry().push_back(this);
}

Reward::Reward(int id, int revealAtLevel, RewardType rewardType, std::string textHidden,
               std::string textRevealed, std::string textHelp, std::function<void()> activeAction,
               int IapMoneyCost, int rank)
    : Reward(id, revealAtLevel, rewardType, std::move(textHidden), std::move(textRevealed),
             std::move(textHelp), ignoreRank(std::move(activeAction)), IapMoneyCost, rank) {}

Reward::Reward(const ModeUnlockReward& unlock)
    : Reward(unlock.id, unlock.revealAtLevel, RewardType::Gamemode, unlock.textHidden,
             unlock.textRevealed, unlock.textHelp, ignoreRank(unlock.activeAction),
             unlock.IapMoneyCost, unlock.rank) {
    SetAsAlwaysActive(unlock.isAlwaysActive);
    // An unlock without a sprite name keeps the one derived from id and rank.
    if (!unlock.nameOfSpriteResourceInUi.empty())
        nameOfSpriteResourceInUi = unlock.nameOfSpriteResourceInUi;
}

Reward::~Reward() {
    auto& all = registry();
    // Removing this way keeps the other rewards in their order, which getSave, runAllActives and
    // the listings follow.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// The reward itself is skipped, so setting its present rank again is allowed. On a clash it throws
// before the rank changes.
void Reward::Rank(int value) {
    for (const Reward* other : registry()) {
        if (other != this && other->id == id && other->rank == value)
            throw std::runtime_error(fmt::format("Reward (id,rank) ({},{}) must be unique | {}", id,
                                                 value, textRevealed));
    }
    rank = value;
}

void Reward::Active(bool value) {
    if (!value && isAlwaysActive && bought)
        return;
    // Only the flag is stored; an unowned reward switched on still has no effect, since
    // runAllActives also requires bought.
    active = value;
    if (savingAllowed)
        RequestSave("data");
}

Reward& Reward::SetAsAlwaysActive(bool value) {
    // For an owned reward the stored flag is set too, so it stays active if the always-active mark
    // is later removed.
    if (value && bought)
        active = true;
    isAlwaysActive = value;
    return *this;
}

Reward& Reward::SetNameOfSpriteResourceInUi(std::string name) {
    nameOfSpriteResourceInUi = std::move(name);
    return *this;
}

bool Reward::IsRevealed() const {
    return PlayerLevel() >= revealAtLevel;
}

int Reward::PlayerLevel() {
    const XpManager* xp = XpManager::Instance();
    return xp ? xp->Level() : 1;
}

Reward* Reward::getByIdAndRank(int id, int rank) {
    for (Reward* r : registry()) {
        if (r->id == id && r->rank == rank)
            return r;
    }
    return nullptr;
}

const std::vector<Reward*>& Reward::thisSet() {
    return registry();
}

// Every owned, active rank runs by itself and receives its own rank: with ranks 1 to 3 owned, the
// series' action runs three times, with 1, 2 and 3.
void Reward::runAllActives() {
    for (Reward* r : registry()) {
        if (r->bought && (r->isAlwaysActive || r->active) && r->activeAction)
            r->activeAction(r->rank);
    }
}

// The flags are set before the alert, the save request and the event, so whatever reacts to these
// already finds the reward owned. It doesn't check whether the reward may be bought; callers use
// CanBuy first.
void Reward::setAsBought() {
    if (activateOnBuy)
        active = true;
    bought = true;
    MessageAlert::Add(Terms::Format("rewards/Unlocked", {textRevealed}),
                      MessageAlert::AlertType::Information);
    if (savingAllowed)
        RequestSave("data");
    OnRewardBought.invoke();
    if (IapMoneyCost > 0) {
        // Without an analytics service the purchase goes ahead and nothing is sent.
        if (auto* analytics = Service<IAnalytics>())
            analytics->Send("RewardBuy", {{"id", id}, {"rank", rank}, {"cost", IapMoneyCost}});
    }
}

void Reward::CheckForNewRewards() {
    const int level = PlayerLevel();
    for (Reward* r : registry()) {
        if (level < r->revealAtLevel || r->shownAsNew)
            continue;
        // Rank 1 shows the bare name and later ranks add their number, so rank 3 of "Shield" is
        // announced as "Shield 3".
        const std::string title =
            r->rank > 1 ? r->textRevealed + " " + std::to_string(r->rank) : r->textRevealed;
        ConfirmBox::NewReward(r->textHelp, title);
        // Marks the reward so that the next call passes over it.
        r->shownAsNew = true;
        UiRewardStats::ShowNewRewardAlert(true);
    }
}

std::string Reward::LogLine() const {
    return fmt::format("[Reward] {}-{} {} | level {} | cost {} | bought:{} active:{}", id, rank,
                       textRevealed, revealAtLevel, IapMoneyCost, bought, Active());
}

void Reward::LogAll() {
    // Leaves early so that no line is formatted while logging is off.
    if (!engine::Log::enabled())
        return;
    for (const Reward* r : registry())
        engine::Log::message("{}", r->LogLine());
}

}  // namespace Halvo
