#pragma once

// Turns the trigger overlaps found at each step into enter, stay and exit events. Internal to
// engine/physics.

#include <cstdint>
#include <vector>

namespace engine {

struct TriggerEvent {
    enum class Kind { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    std::uint32_t a = 0, b = 0;  // collider ids, a < b
};

/// Keeps the set of overlapping (trigger, collider) pairs of the last step. A pair missing from
/// the next step's set exits, whatever the reason: it moved out, a side was disabled or
/// destroyed, or the layers stopped colliding.
class TriggerTracker {
public:
    /// `overlaps` holds this step's pair keys (see ContactBuffer::key), sorted and unique.
    /// Replaces `out` with the events, in key order: for each pair enter or stay or exit.
    void update(const std::vector<std::uint64_t>& overlaps, std::vector<TriggerEvent>& out);
    /// True when the collider is in a pair of the last step.
    bool involves(std::uint32_t colliderId) const;

private:
    std::vector<std::uint64_t> current_;
    std::vector<std::uint64_t> scratch_;
};

}  // namespace engine
