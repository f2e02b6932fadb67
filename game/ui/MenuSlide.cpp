#include "game/ui/MenuSlide.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/GameSettings.h"
#include "game/services/AppRoot.h"
#include "game/services/AudioChannels.h"
#include "game/services/Services.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/ExtensionMethods.h"
#include "game/ui/OverlayWindow.h"

namespace Halvo {

void MenuSlide::ResetStatics() {
    mainMenu = {};
    currentMenu = {};
    ariane.clear();
    backKeyFrame_ = -1;
}

void MenuSlide::awake() {
    if (!rTransform)
        rTransform = gameObject().getComponent<engine::RectTransform>();
    if (anchoredX() == 0) {
        mainMenu = engine::Handle<MenuSlide>(this);
        currentMenu = mainMenu;
        ariane.clear();
        backKeyFrame_ = -1;
    } else if (deactivateOnAwake) {
        gameObject().setActive(false);
    }
}

void MenuSlide::onEnable() {
    Open();
}

float MenuSlide::anchoredX() const {
    return rTransform ? rTransform->anchoredPosition.x : 0;
}

void MenuSlide::placeAt(float x) {
    if (rTransform)
        rTransform->anchoredPosition = {x, 0};
}

engine::CanvasGroup* MenuSlide::group() {
    if (!canvasGroup)
        canvasGroup = gameObject().getComponent<engine::CanvasGroup>();
    return canvasGroup;
}

// A panel on its way in or out takes no taps: a second tap on a leaving panel's button would
// start what the first already started.
void MenuSlide::setInteractable(bool on) {
    if (engine::CanvasGroup* g = group())
        g->interactable = on;
}

void MenuSlide::Open() {
    engine::Handle<MenuSlide> self(this);
    // A panel fading out still sits at x 0, but it is not in place: opening it again (Back
    // pressed during the transition) brings it back.
    if (anchoredX() == 0 && currentMenu == self)
        return;
    if (!ariane.empty() && ariane.back() == self) {
        ariane.pop_back();
    } else if (currentMenu) {
        ariane.push_back(currentMenu);
    }
    if (self == mainMenu)
        ariane.clear();
    if (MenuSlide* leaving = currentMenu.get(); leaving && leaving != this)
        leaving->Close();
    currentMenu = self;
    playOpenSound();
    TweenSlide(true);
}

void MenuSlide::playOpenSound() const {
    IAudioChannels* audio = engine().service<IAudioChannels>();
    if (!audio)
        return;
    const char* clip = mainMenu.get() == this ? "UiBack" : "UiOpenPanel";
    if (engine::AudioClipPtr sound = audio->clipNamed(clip))
        ExtensionMethods::PlayAsEffect(sound);
}

void MenuSlide::ShowAtOnce() {
    engine::Handle<MenuSlide> self(this);
    if (self == mainMenu || self == currentMenu)
        return;
    if (MenuSlide* shown = currentMenu.get()) {
        shown->gameObject().setActive(false);
        shown->placeAt(outEndX);
    }
    ariane.clear();
    if (mainMenu)
        ariane.push_back(mainMenu);
    currentMenu = self;
    placeAt(0);
    if (engine::CanvasGroup* g = group()) {
        g->alpha = 1;
        g->interactable = true;
    }
    gameObject().setActive(true);
}

void MenuSlide::Close() {
    TweenSlide(false);
}

void MenuSlide::Back() {
    MenuSlide* target = !ariane.empty() ? ariane.back().get() : mainMenu.get();
    if (!target)
        return;
    // A panel still fading out is active already: showing it again must still open it.
    if (target->gameObject().activeSelf())
        target->Open();
    else
        target->gameObject().setActive(true);
}

void MenuSlide::TweenSlide(bool slideIn) {
    const float startX = slideIn ? inStartX : 0;
    const float endX = slideIn ? 0 : outEndX;
    placeAt(startX);
    setInteractable(false);
    switch (transition) {
        case MenuTransition::Slide:
            slide(slideIn, startX, endX);
            break;
        case MenuTransition::Fade:
            fade(slideIn);
            break;
    }
}

void MenuSlide::slide(bool slideIn, float startX, float endX) {
    engine::Handle<MenuSlide> self(this);
    engine::TweenPtr t = engine().tweens().floatTo([startX] { return startX; },
                                                   [self](float x) {
                                                       if (self)
                                                           self->placeAt(x);
                                                   },
                                                   endX, durationInSeconds, &gameObject());
    t->onComplete([self, slideIn] {
        if (!self)
            return;
        if (slideIn)
            self->setInteractable(true);
        else
            self->gameObject().setActive(false);
    });
}

void MenuSlide::fade(bool slideIn) {
    engine::CanvasGroup* g = group();
    engine::Handle<MenuSlide> self(this);
    if (!g) {
        // Without a group to fade, the panel simply is there or gone.
        placeAt(slideIn ? 0 : outEndX);
        if (!slideIn && currentMenu != self)
            gameObject().setActive(false);
        return;
    }
    auto setAlpha = [self](float a) {
        if (self && self->group())
            self->group()->alpha = a;
    };
    auto getAlpha = [self] { return self && self->group() ? self->group()->alpha : 0.0f; };
    engine::TweenManager& tweens = engine().tweens();
    engine::SequencePtr seq = tweens.sequence(&gameObject());
    if (slideIn) {
        placeAt(0);
        g->alpha = 0;
        seq->appendInterval(durationInSeconds + 0.033f);
        seq->append(tweens.floatTo(getAlpha, setAlpha, 1, durationInSeconds, &gameObject()));
        seq->appendCallback([self] {
            if (self)
                self->setInteractable(true);
        });
    } else {
        // A leaving panel stays where it is while it fades.
        placeAt(0);
        seq->append(tweens.floatTo(getAlpha, setAlpha, 0, durationInSeconds, &gameObject()));
        seq->appendCallback([self] {
            if (!self || self->currentMenu == self)
                return;
            self->gameObject().setActive(false);
            self->placeAt(outEndX);
        });
    }
}

void MenuSlide::update() {
    if (!engine().input().backKeyDown())
        return;
    // One press walks one step: the panel it opens must not answer the same press.
    const std::int64_t frame = engine().clock().frameCount();
    if (backKeyFrame_ == frame)
        return;
    backKeyFrame_ = frame;
    if (OverlayWindow::OwnsBackKey(frame))
        return;  // a window over the menu takes the press
    handleBackKey();
}

// Only the panel shown now answers the key: while one panel fades out and the next fades in,
// both are active, and each answering would both quit and walk back.
void MenuSlide::handleBackKey() {
    if (currentMenu.get() != this)
        return;
    if (ConfirmBox::IsOpen()) {
        ConfirmBox::ForceClose();
        return;
    }
    IAppRoot* root = engine().service<IAppRoot>();
    if (mainMenu.get() == this) {
        if (root)
            root->Quit();
        return;
    }
    if (!root || !root->HasTutorialPanel() || GameSettings::HasUserFinishedTutorial)
        Back();
}

}  // namespace Halvo
