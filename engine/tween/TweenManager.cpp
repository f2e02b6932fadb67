#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Mixes values with lerp. The wrapper lets an empty setter be skipped instead of throwing
// std::bad_function_call.
template <typename T>
std::shared_ptr<ValueTween<T>> valueTween(std::function<T()> get, std::function<void(T)> set, T end,
                                          float duration) {
    return std::make_shared<ValueTween<T>>(
        std::move(get),
        [set = std::move(set)](const T& v) {
            if (set)
                set(v);
        },
        end, duration, [](const T& a, const T& b, float t) { return lerp(a, b, t); });
}

// Shake positions, precomputed so the shake is the same whatever the frame rate.
class ShakeTween : public Tween {
public:
    // Needs at least two offsets, since apply reads them in pairs and subtracts 2 from an unsigned
    // size. The transform is held by reference, so the tween needs the transform's object as its
    // target to stop when that is destroyed.
    ShakeTween(Transform& t, float duration, std::vector<float> offsets)
        : Tween(duration), transform_(t), offsets_(std::move(offsets)) {
        // Keeps the offsets evenly spaced in time; the dying down is already in their values.
        ease_ = Ease::Linear;
    }

protected:
    void begin() override { start_ = transform_.localRotation(); }
    void apply(float t, int) override {
        // With 5 offsets and t = 0.6, pos is 2.4, so the result lies 40% of the way from offset 2
        // to offset 3. At t = 1 the cap on i gives the pair 3 and 4 with f = 1, which reads the
        // last offset without running past it.
        const float pos = t * static_cast<float>(offsets_.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(pos), offsets_.size() - 2);
        const float f = pos - static_cast<float>(i);
        transform_.setLocalRotation(start_ + lerp(offsets_[i], offsets_[i + 1], f));
    }

private:
    Transform& transform_;
    std::vector<float> offsets_;
    float start_ = 0;
};

}  // namespace

bool TweenManager::checkDuration(float duration, const char* what) const {
    // isfinite turns away NaN as well as infinity. Zero is accepted and reaches the end value on
    // the first step.
    if (std::isfinite(duration) && duration >= 0)
        return true;
    Log::error("{} tween of {} seconds refused: durations must be finite and not negative", what,
               duration);
    return false;
}

TweenPtr TweenManager::dead(const TweenPtr& t) {
    t->markKilled();
    return t;
}

TweenPtr TweenManager::add(TweenPtr tween) {
    if (tween && tween->isActive()) {
        tweens_.push_back(tween);
        targetsStale_ = true;
    }
    return tween;
}

// The getter is read on the first step after any delay, not here. With an empty getter the tween
// starts at its end value.
TweenPtr TweenManager::floatTo(std::function<float()> get, std::function<void(float)> set,
                               float end, float duration, const Object* target) {
    auto t = valueTween<float>(std::move(get), std::move(set), end, duration);
    t->setTarget(target);
    return checkDuration(duration, "float") ? add(t) : dead(t);
}

TweenPtr TweenManager::colorTo(std::function<Color()> get, std::function<void(Color)> set,
                               Color end, float duration, const Object* target) {
    auto t = valueTween<Color>(std::move(get), std::move(set), end, duration);
    t->setTarget(target);
    return checkDuration(duration, "colour") ? add(t) : dead(t);
}

TweenPtr TweenManager::vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                              float duration, const Object* target) {
    auto t = valueTween<Vec3>(std::move(get), std::move(set), end, duration);
    t->setTarget(target);
    return checkDuration(duration, "vector") ? add(t) : dead(t);
}

TweenPtr TweenManager::move(Transform& tr, Vec3 end, float duration) {
    // The lambdas keep a raw pointer; passing the transform's object as target is what stops the
    // tween before that pointer is used after destruction.
    Transform* p = &tr;
    return vec3To([p] { return p->position(); }, [p](Vec3 v) { p->setPosition(v); }, end, duration,
                  &tr.gameObject());
}

TweenPtr TweenManager::moveLocal(Transform& tr, Vec3 end, float duration) {
    Transform* p = &tr;
    return vec3To([p] { return p->localPosition(); }, [p](Vec3 v) { p->setLocalPosition(v); }, end,
                  duration, &tr.gameObject());
}

TweenPtr TweenManager::scale(Transform& tr, Vec3 end, float duration) {
    Transform* p = &tr;
    return vec3To([p] { return p->localScale(); }, [p](Vec3 v) { p->setLocalScale(v); }, end,
                  duration, &tr.gameObject());
}

TweenPtr TweenManager::rotate(Transform& tr, float endDegrees, float duration) {
    Transform* p = &tr;
    return floatTo([p] { return p->rotation(); }, [p](float v) { p->setRotation(v); }, endDegrees,
                   duration, &tr.gameObject());
}

TweenPtr TweenManager::shakeRotation(Transform& tr, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    // Half a second at a vibrato of 10 gives 5 shakes. The minimum of 2 leaves at least one swing
    // between the zeros at both ends.
    const int shakes = std::max(2, static_cast<int>(std::ceil(duration * std::max(vibrato, 1))));
    std::vector<float> offsets{0};
    float side = random_.value01() < 0.5f ? 1.0f : -1.0f;
    for (int i = 1; i < shakes; ++i) {
        // With 5 shakes the fade runs 0.8, 0.6, 0.4, 0.2.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        // Randomness tilts each shake off a clean left-right swing.
        float wobble = std::cos(random_.range(-randomness, randomness) * kDeg2Rad);
        // A randomness of 60 keeps the cosine between 0.5 and 1, so a swing is shortened but stays
        // on its side.
        offsets.push_back(side * strength * fade * wobble);
        side = -side;
    }
    // The closing zero brings the rotation back to its start, with or without the fade.
    offsets.push_back(0);
    auto t = std::make_shared<ShakeTween>(tr, duration, std::move(offsets));
    t->setTarget(&tr.gameObject());
    return checkDuration(duration, "shake") ? add(t) : dead(t);
}

TweenPtr TweenManager::delayedCall(float delay, std::function<void()> fn, const Object* target) {
    auto seq = sequence(target);
    // The interval has to come first: a delay of 2 makes the sequence 2 seconds long and puts the
    // callback at its end. A refused sequence is already in the list, so the next advance sweeps
    // it out.
    seq->appendInterval(delay).appendCallback(std::move(fn));
    return checkDuration(delay, "delayed call") ? seq : dead(seq);
}

SequencePtr TweenManager::sequence(const Object* target) {
    auto s = std::make_shared<Sequence>();
    s->setManager(this);
    s->setTarget(target);
    tweens_.push_back(s);
    targetsStale_ = true;
    return s;
}

// Drops only the manager's share of the tween, so the caller must hold its own. A tween that is
// not listed changes nothing.
void TweenManager::detach(const Tween* tween) {
    std::erase_if(tweens_, [tween](const TweenPtr& t) { return t.get() == tween; });
}

void TweenManager::killAll(const Object* target, bool complete) {
    if (!target)
        return;
    if (targetsStale_ || targetsSeen_ != Tween::targetsSet()) {
        targets_.clear();
        for (const TweenPtr& t : tweens_)
            targets_.push_back(t->target());
        std::sort(targets_.begin(), targets_.end());
        targetsStale_ = false;
        targetsSeen_ = Tween::targetsSet();
    }
    if (!std::binary_search(targets_.begin(), targets_.end(), target))
        return;
    // Every destroyed object and component asks, and most have no tween: only the tweens of
    // the target are copied (killing runs callbacks, which may change the list).
    std::vector<TweenPtr>& targets = killing_;
    const std::size_t first = targets.size();
    for (const TweenPtr& t : tweens_) {
        if (t->target() == target)
            targets.push_back(t);
    }
    for (std::size_t i = first; i < targets.size(); ++i)
        targets[i]->kill(complete);
    targets.resize(first);
}

void TweenManager::killAll() {
    auto copy = tweens_;
    for (auto& t : copy)
        t->kill(false);
    tweens_.clear();
}

std::size_t TweenManager::activeCount() const {
    // Killed tweens stay listed until the next sweep, so the list's size would count too many.
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const TweenPtr& t) { return t->isActive(); }));
}

void TweenManager::advance(float gameDelta, float realDelta) {
    // Tweens created by callbacks during this pass start moving next frame. The pass walks a
    // copy of its own that keeps its room from frame to frame.
    std::vector<TweenPtr>& current = advancing_;
    current.assign(tweens_.begin(), tweens_.end());
    for (auto& t : current) {
        if (!t->isActive())
            continue;
        if (t->targetGone()) {
            t->markKilled();
            continue;
        }
        if (t->advance(t->realTime() ? realDelta : gameDelta))
            t->finish();
    }
    current.clear();
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->isActive(); });
}

}  // namespace engine
