/*
 * Plays a clip by holding on to the tween it builds; play first kills the held tween without
 * completion, so one play runs at a time.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/scene/Engine.h"

namespace engine {

void TweenAnimation::play() {
    stop();
    if (clip)
        playing_ = clip(engine());
}

void TweenAnimation::stop() {
    if (playing_)
        playing_->kill(false);
    playing_.reset();
}

bool TweenAnimation::isPlaying() const {
    return playing_ && playing_->isActive() && !playing_->targetGone();
}

}  // namespace engine
