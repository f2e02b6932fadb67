#include "game/match/Timer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Engine.h"

namespace Halvo {

float Timer::clock() const {
    const auto& c = engine().clock();
    return static_cast<float>(affectedByTimescaling ? c.time() : c.realTime());
}

void Timer::showWhileRunning(bool show) {
    for (auto& o : gameObjectToEnableWhileRunning) {
        if (o)
            o->setActive(show);
    }
}

void Timer::TimerStart() {
    showWhileRunning(true);
    const float now = clock();
    timeStart = now;
    // A pauseTime of 0 means not paused. With an end at 60, a pause at 20 and a resume at 50, the
    // end becomes 90 and 40 s are still left.
    if (pauseTime != 0) {
        // Resume: the end moves by as long as the countdown was paused.
        timeEnd = timeEnd + (now - pauseTime);
        pauseTime = 0;
    } else {
        timeEnd = now + timerDuration;
    }
    isRunning = true;
}

void Timer::TimerPause() {
    // Only a running countdown pauses: a second pause would move the mark and lose the time
    // paused so far, and a pause after the end would make the next start resume a past end.
    if (!isRunning)
        return;
    isRunning = false;
    pauseTime = clock();
}

void Timer::TimerReset() {
    pauseTime = 0;
    timeRemaining = timerDuration;
    timeEnd = clock() + timerDuration;
}

void Timer::TimerAdd(float value) {
    timeEnd += value;
}

engine::SubscriptionId Timer::onExpireAddCallback(std::function<void()> callback) {
    return expireDelegate.add(std::move(callback));
}

void Timer::onExpireRemoveCallback(engine::SubscriptionId id) {
    expireDelegate.remove(id);
}

std::string Timer::formatRemaining(float remaining, bool hms) {
    if (hms) {
        // 3725.9 s floors to 3725 and reads 01:02:05.
        const long s = static_cast<long>(std::floor(remaining));
        return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) - (s / 3600) * 60, s % 60);
    }
    // Rounding up keeps a 1 on display until the time has fully run out.
    return fmt::format("{}", static_cast<long>(std::ceil(remaining)));
}

void Timer::awake() {
    if (startOnAwake) {
        TimerStart();
    } else {
        showWhileRunning(false);
    }
}

void Timer::start() {
    // Moves the end to a full duration from now but leaves isRunning alone, so a countdown started
    // in awake keeps running.
    TimerReset();
}

void Timer::refreshDisplays() {
    // The text shows whole seconds: it changes once a second, not once a frame.
    const long seconds =
        static_cast<long>(formatIsHMS ? std::floor(timeRemaining) : std::ceil(timeRemaining));
    if (!shown_ || seconds != shownSeconds_ || formatIsHMS != shownHms_) {
        shown_ = true;
        shownSeconds_ = seconds;
        shownHms_ = formatIsHMS;
        text_ = formatRemaining(timeRemaining, formatIsHMS);
        if (textMesh)
            textMesh(text_);
        if (textUi)
            textUi(text_);
    }
    if (imageFill) {
        const float span = timeEnd - timeStart;
        const float fill = span != 0 ? (timeEnd - clock()) / span : 0.0f;
        imageFill(std::clamp(fill, 0.0f, 1.0f));
    }
}

void Timer::refreshWarning() {
    if (!TimerAudioSource.present())
        return;
    if (timeRemaining <= SoundUnderTime) {
        if (!TimerAudioSource.isPlaying())
            TimerAudioSource.play();
    } else if (TimerAudioSource.isPlaying()) {
        TimerAudioSource.stop();
    }
}

void Timer::update() {
    if (!isRunning)
        return;
    timeRemaining = std::max(0.0f, timeEnd - clock());
    refreshDisplays();
    refreshWarning();
    if (timeRemaining <= 0) {
        showWhileRunning(false);
        // Cleared before the callbacks, so that one of them may call TimerStart and keep the
        // countdown running.
        isRunning = false;
        expireDelegate.invoke();
    }
}

}  // namespace Halvo
