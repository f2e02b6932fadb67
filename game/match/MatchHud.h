#pragma once

#include <vector>

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

/// The parts of the match interface that change while the match runs: score, tempo, lives,
/// countdown, next element, combo meter, power charge, the pause panel with its quit question
/// and the full-screen flash. Plain pointers into the scene: they live as long as the scene.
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
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* quitQuestion = nullptr;
    engine::GameObject* flash = nullptr;

    /// Lights the first `lives` hearts and shows only the first `total` (all when negative).
    void showLives(int lives, int total = -1);
    /// Shows whole seconds left as m:ss and the ring as the share left.
    void showCountdown(float secondsLeft, float totalSeconds);

    /// The whole seconds the countdown text shows (negative: none yet); the text is written
    /// again only when they change.
    int shownSeconds = -1;
};

}  // namespace Halvo
