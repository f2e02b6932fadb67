#pragma once

#include <vector>

#include "app/window/DemoBoard.h"
#include "app/window/MatchHud.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Halvo {
class GGmessage;
class SoundBpm;
class VisualIntensityManager;
}  // namespace Halvo

namespace halvo::window {

/// The self-playing demo board's own small match (`--demo`), apart from the real match scene:
/// elements come on
/// the beat, stick, and a same-colour group adding up to 8 is removed and scored, with
/// floating scores, the chain message and the combo meter; an element stuck too far out costs
/// a life (with a shake); the countdown or the last life ends it with a flash, and it starts
/// again. The pause control stops time and opens the pause panel.
class DemoMatch : public engine::Component {
public:
    static constexpr float kMatchSeconds = 90;
    static constexpr int kMatchValue = 8;

    engine::Handle<engine::GameObject> dock;
    MatchHud hud;
    engine::Template floatingScore;
    Halvo::GGmessage* chain = nullptr;
    Halvo::SoundBpm* beat = nullptr;
    Halvo::VisualIntensityManager* comboIntensity = nullptr;
    Halvo::VisualIntensityManager* touchIntensity = nullptr;

    int score() const { return score_; }
    void pause(bool on);
    void usePower();

    void start() override;
    void update() override;

private:
    void launch();
    void fly(float dt);
    void stick(engine::GameObject* element);
    void removeGroup(const std::vector<engine::GameObject*>& group, int sum);
    void loseLife(engine::GameObject* element);
    void endMatch();
    void drawNext();

    DemoBoard board_;
    std::vector<engine::Handle<engine::GameObject>> flying_;
    int score_ = 0, lives_ = 3, bpm_ = 90, chainRank_ = -1;
    int nextColour_ = 0, nextNumber_ = 1;
    float secondsLeft_ = kMatchSeconds, spawnIn_ = 0.3f, combo_ = 0, power_ = 0;
    double lastRemoval_ = -100;
    bool over_ = false;
};

}  // namespace halvo::window
