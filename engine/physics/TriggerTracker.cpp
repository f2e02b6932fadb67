/*
 * Compares this step's pair keys with those kept from the step before, emits one event for each
 * key found in either list, then keeps this step's keys for the next comparison and for lookups by
 * collider id.
 */
#include "engine/physics/TriggerTracker.h"

namespace engine {

namespace {
// A key packs two ids, the first in the high 32 bits: 0x0000000300000007 gives a = 3, b = 7.
TriggerEvent eventFor(TriggerEvent::Kind kind, std::uint64_t key) {
    return {kind, static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
}
}  // namespace

void TriggerTracker::update(const std::vector<std::uint64_t>& overlaps,
                            std::vector<TriggerEvent>& out) {
    using Kind = TriggerEvent::Kind;
    out.clear();
    std::size_t i = 0, j = 0;
    // Both lists are sorted: one merge walk tells new, kept and gone pairs apart.
    while (i < current_.size() || j < overlaps.size()) {
        // With current_ {2, 5} and overlaps {5, 9}, 2 exits, 5 stays and 9 enters.
        if (j == overlaps.size() || (i < current_.size() && current_[i] < overlaps[j])) {
            out.push_back(eventFor(Kind::Exit, current_[i++]));
        } else if (i == current_.size() || overlaps[j] < current_[i]) {
            out.push_back(eventFor(Kind::Enter, overlaps[j++]));
        } else {
            out.push_back(eventFor(Kind::Stay, overlaps[j]));
            ++i;
            ++j;
        }
    }
    scratch_.assign(overlaps.begin(), overlaps.end());
    current_.swap(scratch_);
}

bool TriggerTracker::involves(std::uint32_t colliderId) const {
    for (std::uint64_t k : current_) {
        if (static_cast<std::uint32_t>(k >> 32) == colliderId ||
            static_cast<std::uint32_t>(k) == colliderId)
            return true;
    }
    return false;
}

}  // namespace engine
