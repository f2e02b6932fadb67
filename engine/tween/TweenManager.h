#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// Creates and advances tweens. Tweens advance after late update, by game time unless they
/// ask for real time, and are killed silently when their target object is destroyed.
/// A negative or non-finite duration logs an error and gives a tween that is already dead.
class TweenManager {
public:
    TweenManager() : random_(7) {}

    /// Registers a tween built elsewhere; returns it.
    TweenPtr add(TweenPtr tween);

    TweenPtr floatTo(std::function<float()> get, std::function<void(float)> set, float end,
                     float duration, const Object* target = nullptr);
    TweenPtr colorTo(std::function<Color()> get, std::function<void(Color)> set, Color end,
                     float duration, const Object* target = nullptr);
    TweenPtr vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float duration, const Object* target = nullptr);

    /// World position, local position, local scale and world rotation (degrees) of a
    /// transform; the tween's target is the transform's object.
    TweenPtr move(Transform& t, Vec3 end, float duration);
    TweenPtr moveLocal(Transform& t, Vec3 end, float duration);
    TweenPtr scale(Transform& t, Vec3 end, float duration);
    TweenPtr scale(Transform& t, float end, float duration) {
        return scale(t, Vec3{end, end, end}, duration);
    }
    TweenPtr rotate(Transform& t, float endDegrees, float duration);
    /// Shakes the rotation about z by up to `strength` degrees, `vibrato` times a second,
    /// each shake turned up to `randomness` degrees off the last one; with `fadeOut` the
    /// shakes die down. The rotation returns to where it started.
    TweenPtr shakeRotation(Transform& t, float duration, float strength, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
    /// Calls `fn` after `delay` seconds.
    TweenPtr delayedCall(float delay, std::function<void()> fn, const Object* target = nullptr);
    SequencePtr sequence(const Object* target = nullptr);

    /// Kills every tween of `target` (with `complete`, they jump to their ends first).
    void killAll(const Object* target, bool complete = false);
    void killAll();
    std::size_t activeCount() const;

    /// Engine side: advances every tween by `gameDelta` or `realDelta` seconds.
    void advance(float gameDelta, float realDelta);
    /// A sequence takes over a tween appended to it.
    void detach(const Tween* tween);

private:
    bool checkDuration(float duration, const char* what) const;
    TweenPtr dead(const TweenPtr& t);

    std::vector<TweenPtr> tweens_;
    // The tweens killAll(target) is killing, kept between calls so that a call allocates nothing;
    // a kill callback may call killAll again, which works past the end of what it found.
    std::vector<TweenPtr> killing_;
    std::vector<TweenPtr> advancing_;  // advance()'s copy of `tweens_`
    // The targets of the tweens in `tweens_` (and maybe of some gone since), sorted: most
    // destroyed objects and components have no tween, and find that out without a walk.
    // Made again once tweens were added or tied to other objects.
    std::vector<const Object*> targets_;
    bool targetsStale_ = true;
    std::uint64_t targetsSeen_ = 0;  // Tween::targetsSet() when `targets_` was made
    RandomSource random_;
};

}  // namespace engine
