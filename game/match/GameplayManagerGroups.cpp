// Groups of same-colour elements: founding, merging, losing a member.
#include <algorithm>

#include <string>

#include <fmt/format.h>

#include "game/match/GameplayManager.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"

namespace Halvo {

// The founder's id becomes the key of its group. The assignment replaces whatever list stood under
// that key, leaving a group of one.
void GameplayManager::registerGroup(bubble& founder) {
    attackerTree[founder.colorClass][founder.id] = {enemy{&founder.gameObject(), &founder}};
}

void GameplayManager::mergeEnnemyGroups(int colorClass, int fromGroupId, int toGroupId,
                                        int newInnerValue) {
    // With equal ids both references would name one list, which would be appended to itself and
    // then emptied.
    if (fromGroupId == toGroupId)
        return;
    auto& groups = attackerTree[colorClass];
    auto& from = groups[fromGroupId];
    auto& to = groups[toGroupId];
    for (enemy& e : from)
        if (bubble* b = e.bubbleScript.get())
            b->groupId = toGroupId;
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
    const auto& p = Parameters::I();
    // Each member carries the sum of the whole group in innerValue, not its own share, so the new
    // sum is written to old and new members alike.
    for (enemy& e : to) {
        bubble* b = e.bubbleScript.get();
        if (!b)
            continue;
        b->innerValue = newInnerValue;
        if (p.IsBubbleValueDisplayed && p.IsGroupSumDisplayed && b->bubbleText)
            b->bubbleText->setText(fmt::format("{}", newInnerValue));
    }
    traceMatchEvent(
        "merge",
        {{"color", colorClass}, {"from", fromGroupId}, {"to", toGroupId}, {"sum", newInnerValue}});
    // Reaching the threshold removes the group. With a threshold of 5, a sum of 7 passes a bonus
    // of (7 - 5) * 3 = 6, and an exact 5 passes 0.
    if (newInnerValue >= p.bubblesMatchAtValue) {
        removeEnemies(colorClass, toGroupId, (newInnerValue - p.bubblesMatchAtValue) * 3);
        bubble::AttackGlobal();
    }
}

// Looks entries up with find rather than [], so an unknown colour, group or id changes nothing and
// creates no empty list.
void GameplayManager::removeEnnemyFromGroup(int colorClass, int groupId, int ennemyId) {
    auto byColor = attackerTree.find(colorClass);
    if (byColor == attackerTree.end())
        return;
    auto group = byColor->second.find(groupId);
    if (group == byColor->second.end())
        return;
    auto& members = group->second;
    auto it = std::find_if(members.begin(), members.end(), [&](const enemy& e) {
        return e.bubbleScript && e.bubbleScript->id == ennemyId;
    });
    if (it == members.end())
        return;
    // Both values are read before the erase, which invalidates the iterator. With a sum of 6 and
    // an own value of 2, the remaining members each get 4; a lone survivor shows "+4".
    const int sum = it->bubbleScript->innerValue;
    const int own = it->bubbleScript->innerValueOriginal;
    members.erase(it);
    const bool single = members.size() == 1;
    for (enemy& e : members) {
        bubble* b = e.bubbleScript.get();
        if (!b)
            continue;
        b->innerValue = sum - own;
        if (b->bubbleText)
            b->bubbleText->setText((single ? "+" : "") + std::to_string(sum - own));
    }
}

}  // namespace Halvo
