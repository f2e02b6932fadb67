#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Halvo {

/// Moves its object to a target in a straight line, for example a reward flying to a counter.
/// Each activation queues the targets' positions and dashes to the first queued one, so that
/// with several targets successive activations visit them in turn. The dash runs in
/// fixed-step game time from `startPosition`, where the object returns when hidden.
/// An interface element (one with a RectTransform) is drawn where its rectangle is, not where
/// its transform is: its positions are then the drawn centres on the canvas, its own and its
/// targets' and source's, and it moves by its anchored position.
class UiDashOnTarget : public engine::Component {
public:
    std::deque<engine::Vec3> waypoints;
    std::vector<engine::Transform*> targets;
    float durationInSeconds = 1;
    engine::GameObject* optionalSource = nullptr;  // the start; the own object when not set
    bool deactivateOnFinish = false;
    bool destroyOnFinish = false;
    bool resetOnDeactivate = true;
    engine::Vec3 startPosition{};
    bool isZfixed = false;
    float zPosition = 5;

    /// Queues a world position (its z replaced by zPosition when isZfixed).
    void AddWaypoint(engine::Vec3 point);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine Dash(engine::Vec3 target);
    engine::Vec3 positionOf(engine::GameObject& o) const;
    void moveTo(engine::Vec3 point);
};

}  // namespace Halvo
