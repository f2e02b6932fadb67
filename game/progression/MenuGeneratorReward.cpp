/*
 * Builds the rewards page line by line in a coroutine. The revealed rewards are first sorted and
 * gathered into series, then each one gets a line whose MenuRewardButton does the rest in
 * setReward. Saving is switched off for the whole build and comes back in finish(), which runs
 * either at the end of the routine or from onDisable when the page is left early.
 */
#include "game/progression/MenuGeneratorReward.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/MenuRewardButton.h"
#include "game/progression/Reward.h"
#include "game/ui/UiGroupFadeIn.h"

namespace Halvo {
namespace {

constexpr float kSmoothPace = 0.1f;

// Revealed rewards by level (ties in catalogue order), gathered by series in the order of
// each series' first member.
std::vector<std::vector<Reward*>> revealedSeries(int level) {
    std::vector<Reward*> shown;
    for (Reward* r : Reward::thisSet())
        if (r->revealAtLevel <= level)
            shown.push_back(r);
    std::stable_sort(shown.begin(), shown.end(), [](const Reward* a, const Reward* b) {
        return a->revealAtLevel < b->revealAtLevel;
    });
    // With reveal levels 1 for id 7, 2 for id 9 and 3 for the second rank of id 7, the groups are
    // {7, 7} and {9}. A group is created with its first member, so front() always exists.
    std::vector<std::vector<Reward*>> groups;
    for (Reward* r : shown) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [r](const auto& g) { return g.front()->id == r->id; });
        if (group == groups.end())
            groups.push_back({r});
        else
            group->push_back(r);
    }
    return groups;
}

void startFadeIn(engine::GameObject& entry) {
    auto* fade = entry.getComponent<UiGroupFadeIn>();
    if (!fade)
        return;
    // Made transparent before the fade is enabled, so the line doesn't flash at full opacity
    // first.
    if (fade->canvasGroup)
        fade->canvasGroup->alpha = 0;
    fade->setEnabled(true);
}

}  // namespace

engine::Routine MenuGeneratorReward::ProgressiveInstantiate() {
    Reward::savingAllowed = false;
    building_ = true;
    int counter = 0;
    // Read once, so the list and its buttons agree on one level even if the player's level changes
    // during the build.
    const int level = Reward::PlayerLevel();
    int i = 1;
    bool firstGroup = true;
    for (const std::vector<Reward*>& group : revealedSeries(level)) {
        if (!firstGroup && separatorTemplate.valid())
            CreateEntry(separatorTemplate);
        firstGroup = false;
        for (Reward* reward : group) {
            const bool smooth = i <= NbOfFirstItemForSmooth;
            const engine::Template& t = reward->rank == 1 || !rewardNextEntryTemplate.valid()
                                            ? rewardEntryTemplate
                                            : rewardNextEntryTemplate;
            if (engine::GameObject* entry = CreateEntry(t)) {
                if (smooth)
                    startFadeIn(*entry);
                if (auto* button = entry->getComponent<MenuRewardButton>()) {
                    // Must be set before setReward, which compares it with the reveal level; left
                    // at 0 it would hide rewards that need a higher level.
                    button->currentPlayerXP = level;
                    button->setReward(reward);
                }
            }
            ++counter;
            ++i;
            if (smooth)
                co_await engine::waitSeconds(kSmoothPace);
            else
                co_await engine::nextFrame();
        }
    }
    // The counter counts the rewards gone through, not the lines created, so a line that could not
    // be created doesn't bring up this message.
    if (counter < static_cast<int>(Reward::thisSet().size()) && moreMessageTemplate.valid()) {
        if (separatorTemplate.valid())
            CreateEntry(separatorTemplate);
        CreateEntry(moreMessageTemplate);
    }
    finish();
}

void MenuGeneratorReward::finish() {
    building_ = false;
    // Saving is allowed again before the request, which covers all that changed during the build.
    Reward::savingAllowed = true;
    RequestSave("data");
}

void MenuGeneratorReward::onDisable() {
    // Leaving the page mid-build stops the routine: saving must not stay off.
    if (building_)
        finish();
}

void MenuGeneratorReward::Empty() {
    ScrollViewGenerator::Empty();
    // Without this, the next build could find a button of the old list when it looks up a previous
    // rank.
    MenuRewardButton::Empty();
}

}  // namespace Halvo
