/*
 * Runs a grow-and-fade as a routine, and repeats it by letting each finished run start the next.
 * awake() records the scale and alpha the runs start from, so it has to come before Play().
 * Reset() stops the routine and restores the scale but leaves the alpha alone; the next run sets
 * it on its first step.
 */
#include "game/feedback/ExpandAndFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"

namespace Halvo {

void ExpandAndFade::awake() {
    if (!transformToScale)
        transformToScale = &transform();
    if (!sprite && !UiImage) {
        sprite = gameObject().getComponent<engine::SpriteRenderer>();
        if (!sprite)
            UiImage = gameObject().getComponent<engine::UiImage>();
        if (!sprite && !UiImage)
            gameObject().setActive(false);
    }
    engine::Vec3 s = transformToScale->localScale();
    initialScale = {s.x, s.y};
    if (sprite) {
        originalAlpha = sprite->color.a;
    } else if (UiImage) {
        originalAlpha = UiImage->color.a;
    }
}

void ExpandAndFade::onEnable() {
    if (playOnEnable)
        Play();
}

void ExpandAndFade::onDisable() {
    Reset();
}

void ExpandAndFade::Reset() {
    if (running_)
        stopRoutine(running_);
    running_ = 0;
    if (transformToScale)
        transformToScale->setLocalScale({initialScale.x, initialScale.y, 0});
}

void ExpandAndFade::Play() {
    Reset();
    running_ = startRoutine(onePlay());
    if (audioSource)
        audioSource->play();
}

void ExpandAndFade::Play(int n, float d) {
    numberOfPlay = n;
    durationInSeconds = d;
    // With playOnEnable set, onEnable() starts the ping, so playing here too would start it and
    // its sound twice.
    if (!gameObject().activeInHierarchy()) {
        gameObject().setActive(true);
        if (playOnEnable)
            return;
    }
    Play();
}

void ExpandAndFade::setAlpha(float a) {
    if (sprite)
        sprite->color.a = a;
    if (UiImage)
        UiImage->color.a = a;
}

engine::Routine ExpandAndFade::onePlay() {
    const engine::Clock& clock = engine().clock();
    double end = clock.fixedTime() + durationInSeconds;
    while (clock.fixedTime() <= end) {
        // k falls from 1 to 0 over the run. At 0.5 with a scaleFactor of 5, the object is 3 times
        // its initial size at half its original alpha. A zero duration avoids the division and
        // goes straight to the end values.
        float k = durationInSeconds > 0
                      ? static_cast<float>((end - clock.fixedTime()) / durationInSeconds)
                      : 0;
        engine::Vec2 big = initialScale * scaleFactor;
        engine::Vec2 s = big + (initialScale - big) * k;
        transformToScale->setLocalScale({s.x, s.y, 0});
        setAlpha(originalAlpha * k);
        co_await engine::nextFrame();
    }
    // Cleared before the Play() below, whose Reset() would otherwise stop the routine that is
    // executing this very line.
    running_ = 0;
    if (destroyAfterAnimation)
        engine().destroy(&gameObject());
    playedCount += 1;
    // For numberOfPlay = 3, counts 1 and 2 start another run; 3 ends the request and clears the
    // count for the next.
    if (playedCount < numberOfPlay) {
        Play();
    } else {
        playedCount = 0;
        if (setInactiveAfterAnimation)
            gameObject().setActive(false);
    }
}

}  // namespace Halvo
