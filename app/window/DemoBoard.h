#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace halvo::window {

/// Turns its object by the angle the held pointer sweeps around it; a press that lands on the
/// interface does not turn it.
class DemoDock : public engine::Component {
public:
    bool touched() const { return last_.has_value(); }
    void update() override;

private:
    std::optional<float> last_;
    bool ignoring_ = false;
};

/// One element of the demo: its colour class and number, and whether it has stuck.
class DemoElement : public engine::Component {
public:
    DemoElement(int colour, int number) : colour(colour), number(number) {}
    int colour;
    int number;
    bool docked = false;
};

/// The elements stuck to the dock, and the same-colour group around one of them.
class DemoBoard {
public:
    static constexpr float kElementRadius = 0.3f;
    static constexpr float kDockRadius = 0.6f;

    void add(engine::GameObject* element) { stuck_.emplace_back(element); }
    /// True when a flying element at `p` touches the dock at `dock` or a stuck element.
    bool touches(engine::Vec2 p, engine::Vec2 dock) const;
    /// The stuck elements of `seed`'s colour linked to it through touching ones (seed first).
    std::vector<engine::GameObject*> groupOf(engine::GameObject* seed) const;
    void prune();
    std::size_t size() const { return stuck_.size(); }
    const std::vector<engine::Handle<engine::GameObject>>& elements() const { return stuck_; }

private:
    std::vector<engine::Handle<engine::GameObject>> stuck_;
};

}  // namespace halvo::window
