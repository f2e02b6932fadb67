#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Halvo {

enum class MenuTransition : std::int32_t { Slide = 0, Fade = 1 };

/// One full-screen panel of the main menu. Exactly one panel is shown at a time: showing
/// another moves the shown one out and the new one in, and a breadcrumb stack (`ariane`) lets
/// Back and the device's back key walk back the way the player came.
class MenuSlide : public engine::Component {
public:
    float durationInSeconds = 0.25f;
    bool deactivateOnAwake = true;
    engine::CanvasGroup* canvasGroup = nullptr;
    MenuTransition transition = MenuTransition::Fade;
    engine::RectTransform* rTransform = nullptr;

    static inline float inStartX = 850;
    static inline float outEndX = -850;
    static inline engine::Handle<MenuSlide> mainMenu;
    static inline engine::Handle<MenuSlide> currentMenu;
    static inline std::vector<engine::Handle<MenuSlide>> ariane;

    /// Shows this panel: the shown one leaves, this one enters.
    void Open();
    /// Plays this panel's leaving animation.
    void Close();
    /// Returns to the panel on top of the breadcrumb, or to the main panel.
    void Back();
    /// The entering (true) or leaving animation of this panel.
    void TweenSlide(bool slideIn = true);
    /// Makes this panel the one shown, at once and without animation, as if it had been opened
    /// from the main panel (a menu rebuilt in another language shows the panel it was on).
    void ShowAtOnce();

    /// Forgets every panel (a new run, or a test).
    static void ResetStatics();

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    float anchoredX() const;
    void placeAt(float x);
    engine::CanvasGroup* group();
    void playOpenSound() const;
    void slide(bool slideIn, float startX, float endX);
    void fade(bool slideIn);
    void handleBackKey();
    void setInteractable(bool on);

    static inline std::int64_t backKeyFrame_ = -1;
};

}  // namespace Halvo
