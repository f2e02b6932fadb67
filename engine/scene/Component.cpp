#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on || destroyed_)
        return;
    // Changed before the hooks are requested, so code they run sees the new state.
    enabled_ = on;
    if (!awoken_)
        return;  // the create hooks will look at the flag
    // Under an inactive object only the flag changes here, and no enable hook is requested.
    if (on && isActiveAndEnabled())
        engine().runEnableHook(this);
    if (!on)
        engine().runDisableHook(this);
}

void Component::foundEmpty(std::uint8_t hook) {
    emptyHooks_ |= hook;
    if (owner_)
        owner_->handledHooksChanged();
}

void Component::setHookWanted(std::uint8_t hook, bool wanted) {
    if (!wanted) {
        if (mayHandle(hook))
            foundEmpty(hook);  // each pass drops it from its list as it walks past
        return;
    }
    if (mayHandle(hook))
        return;
    emptyHooks_ &= static_cast<std::uint8_t>(~hook);
    if (owner_) {
        owner_->handledHooksChanged();
        engine().hooksWantedAgain(this);
    }
}

RoutineId Component::startRoutine(Routine routine) {
    // The refusal returns 0 in place of a routine id.
    if (!isActiveAndEnabled()) {
        Log::warning("routine not started: component on '{}' is inactive or destroyed",
                     owner_ ? owner_->name() : std::string("?"));
        return 0;
    }
    return engine().scheduler().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineId id) {
    engine().scheduler().stop(id);
}
void Component::stopAllRoutines() {
    // Delayed calls of this owner are kept: only routines go.
    engine().scheduler().stopRoutinesOf(this);
}

std::uint64_t Component::invoke(float delaySeconds, std::function<void()> fn, bool realTime) {
    // Refused calls are dropped, not kept for when the component becomes active.
    if (destroyed_ || !isActiveAndEnabled()) {
        Log::warning("delayed call not scheduled: component is inactive or destroyed");
        return 0;
    }
    return engine().scheduler().invoke(delaySeconds, std::move(fn), this, realTime);
}

void Component::cancelInvoke(std::uint64_t id) {
    engine().scheduler().cancelInvoke(id);
}
void Component::cancelAllInvokes() {
    engine().scheduler().cancelInvokesOf(this);
}

}  // namespace engine
