#include "game/match/Rotator2d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/PointQuery.h"
#include "engine/scene/ScreenView.h"
#include "game/match/CurrentModeView.h"
#include "game/match/Parameters.h"
#include "game/services/GameServices.h"
#include "game/shell/MatchRoot.h"

namespace Halvo {
namespace {

// fmod keeps the sign of its input, so negative results are moved up: -30 becomes 330.
float normalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The shortest signed turn from `from` to `to`, in -180..180.
float deltaAngle(float from, float to) {
    // From 350 to 10 the raw difference is -340, which becomes a turn of +20 instead of almost a
    // full circle back.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

}  // namespace

double Rotator2d::realTime() const {
    return engine().clock().realTime();
}

float Rotator2d::currentAngle() const {
    return normalizeAngle(transform().rotation());
}

float Rotator2d::fingerAngle(engine::Vec2 world) const {
    const engine::Vec2 v = world - transform().position().xy();
    const float length = v.length();
    float a = 0;  // a finger right on the centre counts as straight up
    if (length > 1e-6f)
        a = std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * engine::kRad2Deg;
    // acos gives only 0..180 from straight up, so the side decides the rest: a finger to the left
    // gives 90, to the right 270.
    return v.x < 0 ? a : 360 - a;
}

void Rotator2d::awake() {
    if (!gameManager)
        gameManager = engine().service<MatchRoot>();
    if (!rb)
        rb = gameObject().getComponent<engine::Rigidbody2D>();
    const auto& p = Parameters::I();
    alternateWayInHoldMode = p.AlternateWayInHoldMode;
    maxMoveAngle = p.MaxMoveAngle;
    angleAtLastTick = currentAngle();
    setUpScheme();
    if (!CurrentModeView::read().isBenchmark)
        showHint(true);
}

void Rotator2d::onEnable() {
    setUpScheme();
}

// Simplified gameplay forces hold mode; the screen halves then choose the direction, unless the
// parameters ask for hold mode themselves.
void Rotator2d::setUpScheme() {
    const bool paramHold = Parameters::I().holdMode;
    if (SimplifiedGameplay && SimplifiedGameplay()) {
        holdMode = true;
        twoWaysHoldMode = !paramHold;
    } else {
        holdMode = paramHold;
        twoWaysHoldMode = false;
    }
}

void Rotator2d::showHint(bool show) {
    engine::Handle<engine::GameObject> hint = PlayTipRotate;
    if (holdMode && twoWaysHoldMode) {
        hint = PlayTipHoldTwoWays;
    } else if (holdMode) {
        hint = PlayTipHold;
    }
    if (hint)
        hint->setActive(show);
}

bool Rotator2d::isPlaying() const {
    return gameManager && gameManager->State &&
           gameManager->State->IsCurrentState(GameStates::Playing);
}

bool Rotator2d::touchIgnored(engine::Vec2 screen) const {
    if (IgnoreTouchOn.empty())
        return false;
    // The board's colliders and the interface drawn over it: a press on the pause or power
    // control is that control's, not a touch of the dock.
    const engine::GameObject* hits[] = {
        engine::objectAtPoint(engine(), engine::screenToWorld(engine(), screen)),
        interfaceObjectAt ? interfaceObjectAt(screen) : nullptr};
    return std::any_of(IgnoreTouchOn.begin(), IgnoreTouchOn.end(), [&hits](const auto& o) {
        return o && std::any_of(std::begin(hits), std::end(hits), [&o](const auto* hit) {
                   return hit && engine::isSelfOrDescendant(hit, o.get());
               });
    });
}

std::optional<engine::PointerSample> Rotator2d::readTouch() {
    auto touch = engine::primaryPointer(engine().input());
    if (!touch)
        return std::nullopt;
    // Done before the ignore test, so a touch that ends over an ignored object still stops the
    // pulse.
    if (touch->ended() && outOfTouchZoneColorPulse)
        outOfTouchZoneColorPulse->setEnabled(false);
    if (touchIgnored(touch->position))
        return std::nullopt;
    return touch;
}

void Rotator2d::update() {
    if (!isPlaying())
        return;
    const auto touch = readTouch();
    if (!touch) {
        noTouch();
    } else {
        if (touchVisualIntensity)
            touchVisualIntensity(1);
        if (RingHaloSprite)
            RingHaloSprite(1);
        if (!hasBeenUsedOnce) {
            hasBeenUsedOnce = true;
            showHint(false);
        }
        if (holdMode) {
            holdStep(*touch);
        } else {
            dragStep(*touch);
        }
    }
    // Outside both branches, so that coasting ticks as well.
    tickSoundStep();
}

void Rotator2d::noTouch() {
    if (touchVisualIntensity)
        touchVisualIntensity(0);
    if (RingHaloSprite)
        RingHaloSprite(0.5f);
    if (inertiaAnglePerSecond != 0)
        ApplyRotation(inertiaAnglePerSecond * engine().clock().unscaledDeltaTime());
}

void Rotator2d::holdStep(const engine::PointerSample& touch) {
    // The side is read every frame, so sliding across the middle reverses the turn.
    if (twoWaysHoldMode)
        way = touch.position.x < engine().input().screenSize().x / 2 ? 1 : -1;
    transform().rotate(engine().clock().deltaTime() * holdSpeed * static_cast<float>(way));
    if (touch.ended() && alternateWayInHoldMode)
        way = -way;
}

void Rotator2d::dragStep(const engine::PointerSample& touch) {
    const float finger = fingerAngle(engine::screenToWorld(engine(), touch.position));
    const float r = currentAngle();
    if (touch.began()) {
        // Keeping the offset makes the object turn with the finger instead of jumping to it: with
        // the object at 30 and the finger at 100 the offset is 70, and a finger moved to 110 asks
        // for 40.
        angleRelative = finger - r;
        if (rb)
            rb->setAngularVelocity(0);
        if (touchMark && touchMarkExpandAndFadeScript) {
            touchMark->setActive(true);
            touchMarkExpandAndFadeScript();
            touchMark->transform().setRotation(finger);
        }
    }
    float target = finger - angleRelative;
    if (snapMode && snapAngle > 0) {
        const float snap = static_cast<float>(snapAngle);
        // With a snap of 45, a target of 50 becomes 45 and one of 70 becomes 90.
        target = std::round(target / snap) * snap;
    }
    // maxMoveAngle is per second of unscaled time: 240 allows 4 degrees in a frame of 1/60 s. A
    // turn cut short is caught up in later frames of the touch, as the target comes from the
    // finger each time.
    const float limit = maxMoveAngle * engine().clock().unscaledDeltaTime();
    const float step = std::clamp(deltaAngle(r, target), -limit, limit);
    ApplyRotation(step);
    // Recorded after ApplyRotation, which may clear the record on a reversal: the reversing step
    // then opens the new record.
    if (inertia)
        recordStep(step);
    if (touch.ended() && inertia)
        releaseInertia();
}

void Rotator2d::recordStep(float step) {
    const double now = realTime();
    // Steps of 0 are kept too, so a finger that rests before lifting lowers the coasting speed.
    lastAnglesToMove[now] = step;
    if (lastAnglesToMove.size() > kMaxRecordedSteps)
        lastAnglesToMove.erase(lastAnglesToMove.begin(),
                               lastAnglesToMove.lower_bound(now - inertiaTouchLenght));
}

void Rotator2d::releaseInertia() {
    const double now = realTime();
    auto first = lastAnglesToMove.lower_bound(now - inertiaTouchLenght);
    if (first == lastAnglesToMove.end()) {
        inertiaAnglePerSecond = 0;
        return;
    }
    float sum = 0;
    for (auto it = first; it != lastAnglesToMove.end(); ++it)
        sum += it->second;
    // One frame is added because the first step covers a frame too: steps of 2 degrees at 0, 0.02
    // and 0.04 s, released at 0.04 s with 0.02 s frames, give 6 / 0.06 = 100 degrees per second.
    const double span = now + engine().clock().unscaledDeltaTime() - first->first;
    inertiaAnglePerSecond = span > 0 ? static_cast<float>(sum / span) : 0.0f;
    lastAnglesToMove.clear();
}

void Rotator2d::ApplyRotation(float angleToRotate) {
    if (angleToRotate == 0)
        return;
    isClockwise = angleToRotate < 0;
    transform().rotate(angleToRotate);
    if (gameManager) {
        auto* stat = isClockwise ? gameManager->Stat_RotateTimeCw : gameManager->Stat_RotateTimeCcw;
        if (stat)
            stat->Add(engine().clock().deltaTime());
    }
    if (!isPreviousRotationClockWise) {
        // Opposite steps up to RotateSwitchClampAngle leave the remembered direction alone. A
        // larger one counts as a switch and drops the earlier steps, so coasting does not average
        // two directions.
        isPreviousRotationClockWise = isClockwise;
    } else if (*isPreviousRotationClockWise != isClockwise &&
               std::fabs(angleToRotate) > RotateSwitchClampAngle) {
        if (gameManager && gameManager->Stat_RotateSwitchCount)
            gameManager->Stat_RotateSwitchCount->Add(1);
        lastAnglesToMove.clear();
        isPreviousRotationClockWise = isClockwise;
    }
}

void Rotator2d::tickSoundStep() {
    const float angle = currentAngle();
    if (std::fabs(angle - angleAtLastTick) > static_cast<float>(soundTickEvery)) {
        if (!tickSound.empty())
            matchServiceRefs().audio->playEffect(tickSound);
        angleAtLastTick = angle;
    }
}

}  // namespace Halvo
