/*
 * Drives a canvas group's alpha through states stepped by update(): In, On if there is a hold
 * time, Out, then Off or the next repeat. Flash() stores its parameters and calls startCycle(),
 * which enters In or, when the rate limit refuses, leaves the request waiting. A later Flash()
 * overwrites the same fields, so requests do not queue. Fades advance by deltaTime(), while the
 * hold and the rate limit use realTime().
 */
#include "game/feedback/FlashingScreen.h"

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace Halvo {

void FlashingScreen::awake() {
    if (instance && instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    if (!myCG)
        myCG = gameObject().getComponent<engine::CanvasGroup>();
}

FlashingScreen::~FlashingScreen() {
    if (instance == this)
        instance = nullptr;
}

void FlashingScreen::onDestroy() {
    if (instance == this)
        instance = nullptr;
}

float FlashingScreen::alpha() const {
    return myCG ? myCG->alpha : 0;
}

void FlashingScreen::setAlpha(float a) {
    if (myCG)
        myCG->alpha = a;
}

void FlashingScreen::Flash(float in, float on, float out, int quantity, engine::Color color) {
    flashNumber = quantity;
    inTime = in;
    onTime = on;
    outTime = out;
    if (thisImage)
        thisImage->color = color;
    startCycle();
}

void FlashingScreen::startCycle() {
    // The order matters: with reduced flashes off, the limit is not asked and the start is not
    // counted.
    if (!ReducedFlashes::On() || limit_.tryPass(engine().clock().realTime())) {
        waiting_ = false;
        state = FlashingScreenState::In;
        return;
    }
    waiting_ = true;
    // A flash still rising or holding is sent into its fade-out; one already fading carries on.
    if (state == FlashingScreenState::In || state == FlashingScreenState::On)
        state = FlashingScreenState::Out;
    else if (alpha() <= 0)
        state = FlashingScreenState::Off;
}

void FlashingScreen::Flash(float oneFlashDuration, int flashQuantity) {
    Flash(0, 0, oneFlashDuration, flashQuantity, engine::Color::white());
}

void FlashingScreen::Flash(float oneFlashDuration, int flashQuantity, engine::Color color) {
    Flash(0, 0, oneFlashDuration, flashQuantity, color);
}

void FlashingScreen::stepIn(float dt) {
    // Rises from the alpha on screen, so a flash that interrupts a fade does not drop to 0 first.
    // With inTime 0.5, a step of 0.1 s adds 0.2.
    float a = inTime <= 0 ? 1 : alpha() + dt / inTime;
    if (a < 1) {
        setAlpha(a);
        return;
    }
    setAlpha(1);
    if (onTime > 0) {
        onTimeEnd = engine().clock().realTime() + onTime;
        state = FlashingScreenState::On;
    } else {
        state = FlashingScreenState::Out;
    }
}

void FlashingScreen::stepOut(float dt) {
    float a = outTime <= 0 ? 0 : alpha() - dt / outTime;
    if (a > 0) {
        setAlpha(a);
        return;
    }
    setAlpha(0);
    if (waiting_) {
        // What faded was the flash a waiting request replaces.
        state = FlashingScreenState::Off;
        return;
    }
    // A quantity of 3 leaves 2, then 1, each starting another cycle, and ends at 0. A quantity of
    // 0 still shows one flash, as the count is checked only here.
    flashNumber -= 1;
    state = FlashingScreenState::Off;
    if (flashNumber > 0)
        startCycle();
}

void FlashingScreen::update() {
    float dt = engine().clock().deltaTime();
    // A waiting flash starts from whatever still shows once the interval is over.
    if (waiting_ && (!ReducedFlashes::On() || limit_.tryPass(engine().clock().realTime()))) {
        // tryPass() has already counted this start, so In is entered directly; asking again
        // through startCycle() would be refused.
        waiting_ = false;
        state = FlashingScreenState::In;
    }
    switch (state) {
        case FlashingScreenState::In:
            stepIn(dt);
            break;
        case FlashingScreenState::On:
            if (engine().clock().realTime() >= onTimeEnd)
                state = FlashingScreenState::Out;
            break;
        case FlashingScreenState::Out:
            stepOut(dt);
            break;
        case FlashingScreenState::Off:
            break;
    }
}

}  // namespace Halvo
