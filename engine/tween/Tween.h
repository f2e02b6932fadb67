#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenManager;

/// A timed animation. Configure it with the chained setters right after creating it; the
/// manager advances it from the next frame on. It dies with its target object.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    /// Seconds to wait before it starts; negative values count as 0.
    Tween& setDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        return *this;
    }
    /// Plays `count` times in all (-1: forever); Yoyo plays every other loop backwards.
    Tween& setLoops(int count, LoopType type = LoopType::Restart) {
        loops_ = count == 0 ? 1 : count;
        loopType_ = type;
        return *this;
    }
    /// Advances by real time instead of game time (it then ignores pauses and slow motion).
    Tween& setRealTime(bool on = true) {
        realTime_ = on;
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    /// Ties the tween to an object: when the object is destroyed the tween is killed silently.
    Tween& setTarget(const Object* target);
    /// How many times any tween was tied to an object since the program started.
    static std::uint64_t targetsSet() { return targetsSet_; }

    /// Stops the tween; with `complete`, it first jumps to its end and runs its completion.
    void kill(bool complete = false);
    bool isActive() const { return !killed_ && !completed_; }
    bool isComplete() const { return completed_; }
    bool realTime() const { return realTime_; }
    float delay() const { return delay_; }
    /// Length of one loop in seconds.
    float duration() const { return duration_; }
    /// Length of all loops (infinite loops report one loop).
    float totalDuration() const { return loops_ < 0 ? duration_ : duration_ * loops_; }
    bool infinite() const { return loops_ < 0; }
    bool targetGone() const { return hasTarget_ && target_.expired(); }
    const Object* target() const { return targetPtr_; }

    // Driven by the manager or an enclosing sequence.
    /// Moves to `time` seconds after the start (delay excluded). Returns true once complete.
    bool goTo(float time);
    /// Adds `dt` seconds (after the delay) and moves there. Returns true once complete.
    bool advance(float dt);
    void markKilled() { killed_ = true; }
    /// Lets a finished child of a looping sequence play again.
    void rearm() { completed_ = false; }
    void markInSequence() { inSequence_ = true; }
    bool inSequence() const { return inSequence_; }
    void finish();

protected:
    explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}
    /// Applies progress `t` (0..1, already eased) of one loop; `loopIndex` counts loops.
    virtual void apply(float easedT, int loopIndex) = 0;
    /// Called once, at the first goTo: capture start values here.
    virtual void begin() {}
    /// Applies raw (uneased) loop time; sequences override to position their children.
    virtual void applyRaw(float loopTime, int loopIndex);
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

    Ease ease_ = kDefaultEase;

private:
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool realTime_ = false;
    bool begun_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool inSequence_ = false;
    bool hasTarget_ = false;
    std::weak_ptr<char> target_;
    const Object* targetPtr_ = nullptr;
    std::function<void()> onComplete_;
    static inline std::uint64_t targetsSet_ = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

/// Interpolates any value with a getter (read at start) and a setter.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Mix = std::function<T(const T&, const T&, float)>;

    ValueTween(Getter get, Setter set, T end, float duration, Mix mix)
        : Tween(duration),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          mix_(std::move(mix)) {}

protected:
    void begin() override { start_ = get_ ? get_() : end_; }
    void apply(float t, int) override {
        if (set_)
            set_(mix_(start_, end_, t));
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    Mix mix_;
};

/// Plays tweens one after the other (append) or together (join, insert), with intervals and
/// callbacks in between. Children belong to the sequence; the manager no longer runs them.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) {}
    Sequence& append(const TweenPtr& tween);
    /// Starts `tween` together with the last appended one.
    Sequence& join(const TweenPtr& tween);
    Sequence& insert(float atTime, const TweenPtr& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atTime, std::function<void()> fn);

    void setManager(TweenManager* m) { manager_ = m; }

protected:
    void apply(float, int) override {}
    void applyRaw(float loopTime, int loopIndex) override;

private:
    struct Item {
        float start = 0;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // fired once when reached
        bool fired = false;
    };
    void add(float start, const TweenPtr& tween);
    void grow(float end);

    std::vector<Item> items_;
    float lastStart_ = 0;
    float length_ = 0;
    int lastLoop_ = -1;
    TweenManager* manager_ = nullptr;
    friend class TweenManager;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
