#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// An animation player with one clip: the clip is a function that builds a fresh tween (most
/// often a sequence) on the engine's tween manager each time the animation plays. The
/// animation plays while that tween is alive; its length is the clip's.
class TweenAnimation : public Component {
public:
    using Clip = std::function<TweenPtr(Engine&)>;

    Clip clip;

    /// Plays the clip from its start, stopping (without completing) a play still running.
    /// Without a clip nothing plays.
    void play();
    /// Stops the running play where it is, without its completion.
    void stop();
    /// True while the tween of the last play is alive (not completed, killed, or gone with
    /// its target).
    bool isPlaying() const;

    void onDestroy() override { stop(); }

private:
    TweenPtr playing_;
};

}  // namespace engine
