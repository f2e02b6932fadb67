#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The how-to-play panel: pages shown one at a time with previous and next buttons. On a first
/// run (tutorial unfinished and no play time at all) the last page offers the tutorial match;
/// otherwise it ends with a close button. While the panel is open the main camera may be
/// switched off, as the panel covers the whole screen.
class HowToPlay : public engine::Component {
public:
    /// The pages, in order.
    std::vector<engine::Handle<engine::GameObject>> Phases;
    int currentPhase = 0;
    /// The player has never finished the tutorial and has not played at all.
    bool isFirstTime = false;
    /// The next button on the last page starts the tutorial match.
    bool playTutorialAtEnd = true;
    /// The main camera is off while the panel is open.
    bool StopCameraRendering = true;
    /// The camera to switch off; when empty, the engine's main camera at the time the panel opens.
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::GameObject> HowToPlayContent, playButton, closeButton, previousButton,
        nextButton;

    /// True on the last page.
    bool LastPhase() const;

    /// Opens the panel on its first page; nothing without pages.
    void ShowHowToPlay();
    /// The next page; on the last page, the tutorial match when playTutorialAtEnd, else nothing.
    void PhaseNext();
    /// The previous page; nothing on the first.
    void PhasePrevious();
    /// Back to the first page, then plays the tutorial mode. A second call in the same frame
    /// does nothing, so a double tap starts one match.
    void PlayTutorial();
    /// Switches the camera on again (with StopCameraRendering) and hides the content.
    void Close();

    /// Every activation opens the panel.
    void onEnable() override;
    /// Before its first frame the panel opens only on a first run.
    void start() override;

private:
    void computeFirstTime();
    void showPhase(int index, bool shown);
    void setButtons();
    void setCameraOn(bool on);
    long long playedFrame_ = -1;
};

}  // namespace Halvo
