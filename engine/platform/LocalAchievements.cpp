/*
 * Tracks each user's achievement progress in a SocialStore, with the definitions held in memory.
 * Changes start from current(), which prefers the stored record and otherwise builds one from the
 * definition, and end in store(), which brings percent, steps and state into line before writing.
 * Once an achievement is unlocked, the methods that report progress return without writing.
 */
#include "engine/platform/LocalAchievements.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/SocialFailure.h"
#include "engine/platform/SocialStore.h"

namespace engine {

void LocalAchievements::define(const std::string& id, int totalSteps, bool hidden) {
    // Defining an id again replaces its steps and hidden flag but keeps its place in the list.
    if (!definitions_.count(id))
        order_.push_back(id);
    definitions_[id] = {std::max(0, totalSteps), hidden};
}

AchievementInfo LocalAchievements::fresh(const std::string& id) const {
    AchievementInfo info;
    info.id = id;
    auto it = definitions_.find(id);
    if (it != definitions_.end()) {
        info.totalSteps = it->second.totalSteps;
        info.state = it->second.hidden ? AchievementState::Hidden : AchievementState::Revealed;
    }
    return info;
}

AchievementInfo LocalAchievements::current(const std::string& userId, const std::string& id) {
    std::optional<AchievementInfo> stored = store_.achievement(userId, id);
    // A stored record is used as it stands, so a later change to the definition does not alter its
    // total steps.
    return stored ? *stored : fresh(id);
}

void LocalAchievements::store(const std::string& userId, AchievementInfo info) {
    if (info.percent >= 100) {
        info.percent = 100;
        info.currentSteps = info.totalSteps;
        info.state = AchievementState::Unlocked;
    } else if (info.state == AchievementState::Hidden) {
        // Any progress that gets stored reveals a hidden achievement, even when it falls short of
        // unlocking it.
        info.state = AchievementState::Revealed;
    }
    store_.storeAchievement(userId, info);
}

void LocalAchievements::reportProgress(const std::string& userId, const std::string& id,
                                       double percent) {
    // NaN would pass both range comparisons, since each is false for it, so isfinite has to catch
    // it.
    if (!std::isfinite(percent) || percent < 0 || percent > 100)
        throw SocialFailure(SocialStatus::BadArgument, "progress must be 0 to 100 percent");
    AchievementInfo info = current(userId, id);
    if (info.state == AchievementState::Unlocked || percent <= info.percent)
        return;
    info.percent = percent;
    if (info.totalSteps > 0) {
        // Only complete steps count: 50 percent of 5 steps is 2.5 and gives 2. The maximum then
        // keeps steps that increment() had already counted.
        int steps = static_cast<int>(std::floor(percent / 100.0 * info.totalSteps));
        info.currentSteps = std::max(info.currentSteps, steps);
    }
    store(userId, info);
}

void LocalAchievements::increment(const std::string& userId, const std::string& id, int steps) {
    if (steps < 1)
        throw SocialFailure(SocialStatus::BadArgument, "an increment needs at least one step");
    AchievementInfo info = current(userId, id);
    if (info.totalSteps <= 0)
        throw SocialFailure(SocialStatus::BadArgument, id + " is not an incremental achievement");
    if (info.state == AchievementState::Unlocked)
        return;
    // Summed in 64 bits so that a huge `steps` cannot overflow before it is capped. With 8 of 10
    // steps done, adding 5 gives 13, capped to 10, which makes 100 percent and lets store() unlock
    // it.
    std::int64_t reached = std::int64_t{info.currentSteps} + steps;
    info.currentSteps = static_cast<int>(std::min<std::int64_t>(reached, info.totalSteps));
    info.percent = 100.0 * info.currentSteps / info.totalSteps;
    store(userId, info);
}

void LocalAchievements::unlock(const std::string& userId, const std::string& id) {
    AchievementInfo info = current(userId, id);
    if (info.state == AchievementState::Unlocked)
        return;
    // store() derives the full step count and the unlocked state from this value.
    info.percent = 100;
    store(userId, info);
}

std::vector<AchievementInfo> LocalAchievements::all(const std::string& userId) {
    std::vector<AchievementInfo> stored = store_.achievements(userId);
    std::vector<AchievementInfo> list;
    for (const std::string& id : order_) {
        auto it = std::find_if(stored.begin(), stored.end(),
                               [&](const AchievementInfo& a) { return a.id == id; });
        list.push_back(it != stored.end() ? *it : fresh(id));
    }
    for (const AchievementInfo& a : stored) {
        // Progress stored under an id that is not defined is still listed, after the defined
        // achievements.
        if (!definitions_.count(a.id))
            list.push_back(a);
    }
    return list;
}

}  // namespace engine
