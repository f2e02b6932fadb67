#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/match/MatchHud.h"

namespace Halvo {

class GameplayManager;

/// Copies the match's state into its interface after every update: score, lives, countdown,
/// tempo and whether the power control shows; the pause panel follows the match's pause,
/// whether the pause control or the back key paused it.
class MatchHudBinder : public engine::Component {
public:
    MatchHud hud;
    engine::Handle<GameplayManager> match;

    /// True while the game run by `engine` is in its pause state.
    static bool IsPaused(const engine::Engine& engine);
    /// Pauses (`on`) or resumes the match; nothing when it already is so.
    void SetPaused(bool on);

    void lateUpdate() override;

private:
    void showPause();
    void showCountdown(const GameplayManager& gm);
    void showTempo(const GameplayManager& gm);
    void showPower();

    int shownBpm_ = -1;
};

}  // namespace Halvo
