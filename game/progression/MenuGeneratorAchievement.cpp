/*
 * Fills the achievements list from a coroutine: it sorts a copy of the registry by rank, keeps
 * only the id and rank of each achievement, then for each pair waits, looks the achievement up
 * again and creates its line.
 */
#include "game/progression/MenuGeneratorAchievement.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/progression/Achievement.h"
#include "game/progression/AchievementEntry.h"

namespace Halvo {
namespace {

constexpr int kPacedEntries = 11;
constexpr float kPace = 0.1f;

}  // namespace

engine::Routine MenuGeneratorAchievement::ProgressiveInstantiate() {
    // Pairs, not pointers: an achievement can go away while the list is still filling.
    std::vector<Achievement*> ordered = Achievement::thisSet();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Achievement* a, const Achievement* b) { return a->rank < b->rank; });
    std::vector<std::pair<int, int>> pairs;
    for (const Achievement* a : ordered)
        pairs.emplace_back(a->id, a->rank);
    // Counts from 1, so the first 11 waits last 0.1 s (about 1.1 s in total) and the 12th is one
    // frame.
    int k = 1;
    for (const auto& [id, rank] : pairs) {
        if (k <= kPacedEntries)
            co_await engine::waitSeconds(kPace);
        else
            co_await engine::nextFrame();
        ++k;
        // The lookup follows the wait because the achievement may have been destroyed meanwhile;
        // its wait is still spent.
        const Achievement* a = Achievement::getByIdAndRank(id, rank);
        if (!a)
            continue;
        engine::GameObject* entry = engine().instantiate(achievementEntryTemplate, targetContainer);
        if (!entry)
            continue;
        entriesList.emplace_back(entry);
        if (auto* line = entry->getComponent<AchievementEntry>())
            line->setEntry(*a);
    }
}

}  // namespace Halvo
