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

// The unlock rewards made from the waiting ones, with the way to their texts.
std::vector<std::pair<Reward*, std::function<ModeUnlockReward()>>>& unlockTexts() {
    static std::vector<std::pair<Reward*, std::function<ModeUnlockReward()>>> texts;
    return texts;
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
    unlockTexts().clear();
    built().clear();
    waiting().clear();
}

void InitRewards(const TermLookup& term) {
    unlockTexts().clear();
    built().clear();
    // Made aside: on a failure the rewards made so far leave the registry with this vector.
    std::vector<std::unique_ptr<Reward>> made;
    std::vector<std::pair<Reward*, std::function<ModeUnlockReward()>>> texts;
    for (const ModeUnlockReward& unlock : waiting()) {
        made.push_back(std::make_unique<Reward>(unlock));
        texts.emplace_back(made.back().get(), unlock.texts);
    }
    waiting().clear();
    MakeRewardSeries(made, term);
    built() = std::move(made);
    unlockTexts() = std::move(texts);
}

void RelabelRewards(const TermLookup& term) {
    for (const auto& [reward, texts] : unlockTexts()) {
        if (!texts)
            continue;
        const ModeUnlockReward fresh = texts();
        reward->textHidden = fresh.textHidden;
        reward->textRevealed = fresh.textRevealed;
        reward->textHelp = fresh.textHelp;
    }
    std::vector<std::unique_ptr<Reward>> none;
    MakeRewardSeries(none, term, true);
}

}  // namespace Halvo
