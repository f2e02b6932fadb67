#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/SocialTypes.h"

namespace engine {

class SocialStore;

/// The achievements of the local social service, kept per player in the device's database.
/// An achievement needs no definition: an id first reported is a standard (percent)
/// achievement, revealed. A definition makes one incremental (a total of steps) or hidden
/// until its first progress. Progress never goes down; an unlocked achievement stays so.
/// Failures throw (SocialFailure for a bad argument, SqliteError).
class LocalAchievements {
public:
    explicit LocalAchievements(SocialStore& store) : store_(store) {}

    /// Declares the achievement `id`: `totalSteps` above 0 makes it incremental; `hidden`
    /// keeps it hidden until progress is reported. A later definition replaces an earlier one.
    void define(const std::string& id, int totalSteps, bool hidden);

    /// Raises the progress to `percent` (0..100); 100 unlocks.
    void reportProgress(const std::string& userId, const std::string& id, double percent);
    /// Adds `steps` (at least 1) to an incremental achievement.
    void increment(const std::string& userId, const std::string& id, int steps);
    void unlock(const std::string& userId, const std::string& id);

    /// The defined achievements in the order of definition, then the others by id.
    std::vector<AchievementInfo> all(const std::string& userId);

private:
    struct Definition {
        int totalSteps = 0;
        bool hidden = false;
    };

    AchievementInfo current(const std::string& userId, const std::string& id);
    void store(const std::string& userId, AchievementInfo info);
    AchievementInfo fresh(const std::string& id) const;

    SocialStore& store_;
    std::map<std::string, Definition> definitions_;
    std::vector<std::string> order_;
};

}  // namespace engine
