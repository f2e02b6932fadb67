#pragma once

namespace Halvo {

/// The elements in flight, oldest first, as the tap powers reach them (the match binds it to
/// its list of flying elements, `bubble::attackingBubbles`).
class AttackerQueue {
public:
    virtual ~AttackerQueue() = default;
    /// True when at least one element is still flying.
    virtual bool hasAttacker() const = 0;
    /// Pushes the oldest flying element at the dock with this speed.
    virtual void accelerateOldest(float speed) = 0;
    /// Removes the oldest flying element with its shrink animation.
    virtual void removeOldest() = 0;
};

}  // namespace Halvo
