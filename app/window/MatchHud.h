#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class CanvasGroup;
class Engine;
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace halvo::window {

/// What the match panel shows, and the player's answers it passes on.
struct MatchHudActions {
    std::function<void()> pause, resume, quitConfirmed, power;
};

/// The interface of a match drawn over the board: score box, tempo, lives, countdown, next
/// element, combo meter, pause control with its panel and the quit question, power control,
/// the chain message and the full-screen flash. The parts are plain pointers into the scene:
/// they live as long as the scene.
struct MatchHud {
    engine::UiText* score = nullptr;
    engine::UiText* tempo = nullptr;
    std::vector<engine::UiImage*> hearts;
    engine::UiText* countdown = nullptr;
    engine::UiImage* countdownRing = nullptr;
    engine::UiImage* previewDisc = nullptr;
    engine::UiText* previewNumber = nullptr;
    engine::UiImage* comboFill = nullptr;
    engine::UiImage* powerCharge = nullptr;
    engine::UiText* chainMessage = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* quitDialog = nullptr;
    engine::GameObject* flash = nullptr;

    /// Builds the interface under a new canvas of `engine`.
    static MatchHud build(engine::Engine& engine, const MatchHudActions& actions);
    /// Lights the first `lives` hearts and shows only the first `total` (all when negative).
    void showLives(int lives, int total = -1);
    /// Shows whole seconds as m:ss and the ring as the share left.
    void showCountdown(float secondsLeft, float totalSeconds);
};

}  // namespace halvo::window
