#include "game/progression/UiRewardStats.h"

#include <algorithm>

#include "engine/platform/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/progression/Reward.h"
#include "game/common/TermLookup.h"
#include "game/progression/XpManager.h"
#include "game/ui/ListTexts.h"

namespace Halvo {
namespace {

// Held inside a function so that the list is constructed at its first use, whatever the order in
// which other statics are initialised.
std::vector<UiRewardStats*>& counters() {
    static std::vector<UiRewardStats*> list;
    return list;
}

}  // namespace

const std::vector<UiRewardStats*>& UiRewardStats::instancesList() {
    return counters();
}

// Joining here rather than in onEnable keeps disabled counters in the list, so UpdateAll reaches
// them too.
void UiRewardStats::awake() {
    counters().push_back(this);
}

void UiRewardStats::onDestroy() {
    auto& list = counters();
    // Runs again from the destructor after a normal destroy; with the pointer already removed, the
    // second pass erases nothing.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    onDisable();
}

// Also here: an engine torn down without its destroy hooks frees its components directly.
UiRewardStats::~UiRewardStats() {
    onDestroy();
}

void UiRewardStats::onEnable() {
    onDisable();
    // The source is remembered so that onDisable can tell whether the manager it subscribed to is
    // still the live one.
    levelSource_ = XpManager::Instance();
    if (levelSource_)
        levelSubscription_ =
            levelSource_->OnLevelChanged.add([this](int level) { UpdateText(level); });
    boughtSubscription_ = Reward::OnRewardBought.add([this] { UpdateText(); });
    UpdateText();
}

void UiRewardStats::onDisable() {
    if (boughtSubscription_)
        Reward::OnRewardBought.remove(boughtSubscription_);
    boughtSubscription_ = 0;
    // The experience manager may be gone already (it is not a scene object).
    if (levelSource_ && levelSource_ == XpManager::Instance() && levelSubscription_)
        levelSource_->OnLevelChanged.remove(levelSubscription_);
    levelSource_ = nullptr;
    levelSubscription_ = 0;
}

void UiRewardStats::UpdateText(int) {
    if (text) {
        const int level = Reward::PlayerLevel();
        int owned = 0;
        int revealed = 0;
        for (const Reward* r : Reward::thisSet()) {
            owned += r->bought ? 1 : 0;
            revealed += r->revealAtLevel <= level ? 1 : 0;
        }
        ListTexts::setFitted(*text,
                             FillNamed(format, {{"quantityCurrent", std::to_string(owned)},
                                                {"quantityMax", std::to_string(revealed)}}),
                             maxFontSize);
    }
    if (newRewardAlert && newRewardAlert->activeSelf() != Reward::showNewRewardAlert)
        newRewardAlert->setActive(Reward::showNewRewardAlert);
    Reward::showNewRewardAlert = false;
}

void UiRewardStats::UpdateAll() {
    // A copy: updating may not change the list, but a counter destroyed meanwhile must not
    // invalidate the walk.
    const std::vector<UiRewardStats*> list = counters();
    for (UiRewardStats* c : list)
        c->UpdateText();
}

bool UiRewardStats::ShowNewRewardAlert() {
    return Reward::showNewRewardAlert;
}

void UiRewardStats::ShowNewRewardAlert(bool value) {
    Reward::showNewRewardAlert = value;
    if (value)
        UpdateAll();
}

}  // namespace Halvo
