#include "game/progression/RewardCatalogue.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/progression/Reward.h"
#include "game/progression/RewardEffects.h"

namespace Halvo {

namespace {

std::vector<std::unique_ptr<Reward>>& built() {
    // The registry is made first, so that at exit it is destroyed after the rewards leave it.
    static std::vector<std::unique_ptr<Reward>> rewards = [] {
        (void)Reward::thisSet();
        return std::vector<std::unique_ptr<Reward>>{};
    }();
    return rewards;
}

std::vector<ModeUnlockReward>& waiting() {
    static std::vector<ModeUnlockReward> unlocks;
    return unlocks;
}

}  // namespace

void AddModeUnlockReward(ModeUnlockReward reward) {
    for (const ModeUnlockReward& other : waiting()) {
        if (other.id == reward.id && other.rank == reward.rank)
            throw std::runtime_error(fmt::format("Reward (id,rank) ({},{}) must be unique | {}",
                                                 reward.id, reward.rank, reward.textRevealed));
    }
    waiting().push_back(std::move(reward));
}

void ClearRewards() {
    built().clear();
    waiting().clear();
}

void InitRewards(const TermLookup& term) {
    built().clear();
    // Made aside: on a failure the rewards made so far leave the registry with this vector.
    std::vector<std::unique_ptr<Reward>> made;
    for (const ModeUnlockReward& unlock : waiting())
        made.push_back(std::make_unique<Reward>(unlock));
    waiting().clear();
    MakeRewardSeries(made, term);
    built() = std::move(made);
}

}  // namespace Halvo
