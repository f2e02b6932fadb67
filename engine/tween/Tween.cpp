#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tween::setTarget(const Object* target) {
    targetPtr_ = target;
    ++targetsSet_;
    hasTarget_ = target != nullptr;
    target_ = target ? target->lifeToken().watch() : std::weak_ptr<char>{};
    return *this;
}

void Tween::kill(bool complete) {
    if (!isActive())
        return;
    // An infinite tween has no end to jump to, and a tween whose target is gone must not apply
    // values to it any more. finish marks completion before its callback, so a kill from inside
    // that callback returns at the check above.
    if (complete && !infinite() && !targetGone()) {
        goTo(totalDuration());
        finish();
    }
    killed_ = true;
}

void Tween::finish() {
    completed_ = true;
    if (onComplete_) {
        auto fn = onComplete_;  // the callback may kill or replace this tween
        fn();
    }
}

bool Tween::advance(float dt) {
    // elapsed_ includes the delay: with a delay of 0.5 and 0.7 seconds elapsed, goTo receives 0.2.
    elapsed_ += dt;
    if (elapsed_ < delay_)
        return false;
    return goTo(elapsed_ - delay_);
}

bool Tween::goTo(float time) {
    if (killed_)
        return false;
    if (completed_)
        return true;
    // Start values are read on the first move, after the delay, not at creation. rearm leaves
    // begun_ set, so a replayed child starts from the values captured the first time.
    if (!begun_) {
        begun_ = true;
        begin();
    }
    bool done = false;
    int loop = 0;
    float loopTime = 0;
    // Avoids dividing by zero below. An infinite tween of zero length never completes and stays on
    // loop 0.
    if (duration_ <= 0) {
        done = !infinite();
        loopTime = 0;
    } else if (!infinite() && time >= totalDuration()) {
        done = true;
        // Lands on the end of the last loop, not the start of one more: 3 loops of 2 seconds at
        // time 6 give loop 2 at time 2, where the floor below would give loop 3 at time 0.
        loop = loops_ - 1;
        loopTime = duration_;
    } else {
        // With a duration of 2, time 5 gives loop 2 at time 1.
        loop = static_cast<int>(std::floor(time / duration_));
        loopTime = time - static_cast<float>(loop) * duration_;
    }
    applyRaw(loopTime, loop);
    if (done)
        completed_ = true;
    return done;
}

void Tween::applyRaw(float loopTime, int loopIndex) {
    float t = duration_ > 0 ? loopTime / duration_ : 1.0f;
    // Odd loops run backwards: a quarter of the way in, t becomes 0.75. Flipping before easing
    // makes the way back retrace the same curve.
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1)
        t = 1 - t;
    apply(evaluateEase(ease_, t), loopIndex);
}

void Sequence::grow(float end) {
    if (end > length_) {
        length_ = end;
        setDuration(length_);
    }
}

void Sequence::add(float start, const TweenPtr& tween) {
    // A sequence holding itself would drive itself without end.
    if (!tween || tween.get() == this)
        return;
    // Leaving the tween in the manager's list would advance it twice, once there and once from
    // here.
    if (manager_)
        manager_->detach(tween.get());
    tween->markInSequence();
    items_.push_back({start, tween, nullptr, false});
    // The child's delay and loops are read only here, so set them before adding it. An infinite
    // child counts as one loop.
    grow(start + tween->delay() + tween->totalDuration());
}

Sequence& Sequence::append(const TweenPtr& tween) {
    if (!tween)
        return *this;
    // Taken before add moves the end. After appending 1 second and then 2 seconds, lastStart_ is 1
    // and length_ is 3, so join starts at 1.
    lastStart_ = length_;
    add(length_, tween);
    return *this;
}

Sequence& Sequence::join(const TweenPtr& tween) {
    add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::insert(float atTime, const TweenPtr& tween) {
    add(atTime > 0 ? atTime : 0, tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (seconds > 0)
        grow(length_ + seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    return insertCallback(length_, std::move(fn));
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
    // A callback does not lengthen the sequence; one placed past the end is reached only if later
    // items extend it.
    if (fn)
        items_.push_back({atTime > 0 ? atTime : 0, nullptr, std::move(fn), false});
    return *this;
}

// Closing a finished loop calls this method again with lastLoop_ itself, so the inner call skips
// this block and goes no deeper. It lets items near the end run before they are reset, even when a
// long frame steps over them.
void Sequence::applyRaw(float loopTime, int loopIndex) {
    if (loopIndex != lastLoop_) {
        if (lastLoop_ >= 0) {
            // Close the loop that just ended before starting the next one.
            applyRaw(duration(), lastLoop_);
            for (auto& item : items_) {
                item.fired = false;
                if (item.tween)
                    item.tween->rearm();
            }
        }
        lastLoop_ = loopIndex;
    }
    // Index loop: a callback may append to this sequence.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        float local = loopTime - item.start;
        // Rounding can leave loopTime a hair short of a start, so a callback that close still
        // fires. A child tween waits, since the delay check below turns away negative times.
        if (local < 0 && !(local > -1e-6f))
            continue;
        if (item.callback) {
            if (!item.fired) {
                // Marked and copied before the call, because an append from the callback can
                // reallocate items_ and leave item dangling.
                item.fired = true;
                auto fn = item.callback;
                fn();
            }
            continue;
        }
        TweenPtr t = item.tween;
        // A child that completed earlier in this loop is skipped, so its finish runs once per
        // loop. rearm does not revive a killed child.
        if (!t->isActive() || t->targetGone())
            continue;
        if (local < t->delay())
            continue;
        if (t->goTo(local - t->delay()))
            t->finish();
    }
}

}  // namespace engine
