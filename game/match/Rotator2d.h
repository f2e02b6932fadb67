#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Halvo {

class MatchRoot;

/// Turns the dock with one finger. Dragging: the dock follows the finger's angle round the
/// centre, at most maxMoveAngle degrees per real second, and keeps spinning after release
/// (inertia) until the next touch. Holding: the dock turns at holdSpeed degrees per game second
/// while the finger is down. Also drives the tick sound, the touch feedback and the rotation
/// statistics. Angles are degrees counter-clockwise, 0 meaning unturned.
class Rotator2d : public engine::Component {
public:
    /// Real seconds of drag steps that define the inertia.
    static constexpr float inertiaTouchLenght = 0.25f;
    /// Most drag steps kept before the old ones are dropped.
    static constexpr std::size_t kMaxRecordedSteps = 500;

    using IntensityDisplay = std::function<void(float)>;

    // Scene values; the defaults apply when the scene does not change them.
    MatchRoot* gameManager = nullptr;
    bool inertia = true;
    bool holdMode = true;
    float holdSpeed = 200;
    bool alternateWayInHoldMode = true;
    bool twoWaysHoldMode = true;
    bool snapMode = false;
    unsigned int snapAngle = 15;
    float maxMoveAngle = 300;
    int soundTickEvery = 15;
    /// The clip of the tick, played through the match audio.
    std::string tickSound = "Tick";
    std::vector<engine::Handle<engine::GameObject>> IgnoreTouchOn;
    /// The interface element drawn over the board at a screen point (null for none), so that
    /// IgnoreTouchOn also holds controls of the interface; unset: only the board's colliders.
    std::function<const engine::GameObject*(engine::Vec2 screen)> interfaceObjectAt;
    /// Switched off at every release.
    engine::Handle<engine::Component> outOfTouchZoneColorPulse;
    float RotateSwitchClampAngle = 2;
    engine::Handle<engine::GameObject> PlayTipRotate, PlayTipHold, PlayTipHoldTwoWays;
    /// The halo's alpha: 1 while touched, 0.5 otherwise.
    IntensityDisplay RingHaloSprite;
    /// The touch intensity publisher: 1 while touched, 0 otherwise.
    IntensityDisplay touchVisualIntensity;
    engine::Handle<engine::GameObject> touchMark;
    /// Restarts the touch mark's expand-and-fade animation.
    std::function<void()> touchMarkExpandAndFadeScript;
    /// The dock holder's body; its angular velocity is cleared at each touch. Taken from the
    /// object at creation when the scene gives none.
    engine::Handle<engine::Rigidbody2D> rb;
    /// Reads the persistent setting SimplifiedGameplay; unset reads as off.
    std::function<bool()> SimplifiedGameplay;

    // State.
    int way = 1;
    std::map<double, float> lastAnglesToMove;
    float inertiaAnglePerSecond = 0;
    float angleRelative = 0;
    float angleAtLastTick = 0;
    bool isClockwise = false;
    std::optional<bool> isPreviousRotationClockWise;
    bool hasBeenUsedOnce = false;

    /// Turns the dock by a signed angle (negative: clockwise) and counts it in the statistics.
    void ApplyRotation(float angleToRotate);
    /// The dock's angle, 0 to 360.
    float currentAngle() const;
    /// The finger's angle round the dock centre for a world point, 0 to 360 (0 straight up,
    /// counter-clockwise).
    float fingerAngle(engine::Vec2 world) const;

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    bool isPlaying() const;
    void setUpScheme();
    void showHint(bool show);
    std::optional<engine::PointerSample> readTouch();
    bool touchIgnored(engine::Vec2 screen) const;
    void noTouch();
    void holdStep(const engine::PointerSample& touch);
    void dragStep(const engine::PointerSample& touch);
    void recordStep(float step);
    void releaseInertia();
    void tickSoundStep();
    double realTime() const;
};

}  // namespace Halvo
