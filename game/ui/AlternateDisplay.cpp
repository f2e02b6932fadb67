/*
 * Cycles through a list of objects with a timer that renews itself: enabling hides them all and
 * shows the first, then each call swaps to the next and schedules another, until disabling cancels
 * the pending one.
 */
#include "game/ui/AlternateDisplay.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Halvo {

void AlternateDisplay::show(std::size_t i, bool on) {
    if (i < displayItems.size() && displayItems[i])
        displayItems[i]->setActive(on);
}

void AlternateDisplay::onEnable() {
    if (displayItems.empty()) {
        engine::Log::error("AlternateDisplay on {} has no item to show", gameObject().name());
        return;
    }
    for (std::size_t i = 0; i < displayItems.size(); ++i)
        show(i, false);
    index = 0;
    show(0, true);
    scheduled_ = invoke(displayTime, [this] { DisplayNext(); });
}

void AlternateDisplay::DisplayNext() {
    if (displayItems.empty())
        return;
    show(index, false);
    // The remainder wraps the last item to the first: with 3 items, index 2 becomes (2 + 1) % 3 =
    // 0.
    index = (index + 1) % displayItems.size();
    show(index, true);
    scheduled_ = invoke(displayTime, [this] { DisplayNext(); });
}

void AlternateDisplay::onDisable() {
    cancelInvoke(scheduled_);
}

}  // namespace Halvo
