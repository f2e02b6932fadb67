#include "game/diagnostics/FPSDisplay.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/persistence/GameSettings.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

// How much of each new frame time the smoothed one takes.
constexpr float kSmoothing = 0.1f;

engine::Color zoneColor(std::string_view zone) {
    if (zone == FPSDisplay::kZoneHigh)
        return {0.2f, 0.85f, 0.3f, 1};
    if (zone == FPSDisplay::kZoneMiddle)
        return {0.95f, 0.85f, 0.2f, 1};
    return {0.9f, 0.2f, 0.2f, 1};
}

}  // namespace

void FPSDisplay::SetActive(bool active) {
    if (!instance) {
        engine::Log::warning("Found no instance for FPS counter");
        return;
    }
    instance->show(active);
    isActive = active;
    if (active)
        ResetCount();
}

void FPSDisplay::ResetCount() {
    ImageCount = 0;
    fpsZone = {{kZoneHigh, 0}, {kZoneMiddle, 0}, {kZoneLow, 0}};
}

const char* FPSDisplay::ZoneOf(float fps) {
    if (fps >= 59.5f)
        return kZoneHigh;
    if (fps >= 30)
        return kZoneMiddle;
    return kZoneLow;
}

void FPSDisplay::awake() {
    if (instance && !(instance == this)) {
        engine().destroy(&gameObject());
        // Leaving here keeps the duplicate from replacing the live instance.
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(&gameObject());
}

void FPSDisplay::start() {
    // SetActive clears the counts only when it shows the display, so this covers a start with the
    // display hidden.
    ResetCount();
    SetActive(GameSettings::isFpsDisplayed);
}

void FPSDisplay::update() {
    if (!isActive)
        return;
    const auto& clock = engine().clock();
    // The unscaled time is the real length of the frame, whatever the time scale is.
    countFrame(clock.unscaledDeltaTime(), clock.timeScale());
}

void FPSDisplay::countFrame(float frameSeconds, float timeScale) {
    ++ImageCount;
    deltaTime += (frameSeconds - deltaTime) * kSmoothing;
    if (timeScale < 1 || deltaTime <= 0)
        return;  // a paused or slowed frame says nothing about the machine's rate
    const float fps = 1.0f / deltaTime;
    const char* zone = ZoneOf(fps);
    for (auto& [name, count] : fpsZone) {
        if (name == zone)
            ++count;
    }
    if (fpsHighLowImage)
        fpsHighLowImage->color = zoneColor(zone);
    // "{0:0.}": no decimals, halves away from zero.
    if (fpsText)
        fpsText->text = Terms::Format("fps/Rate", {std::to_string(std::lround(fps))});
}

void FPSDisplay::show(bool on) {
    if (fpsText)
        fpsText->gameObject().setActive(on);
    if (fpsHighLowImage)
        fpsHighLowImage->gameObject().setActive(on);
}

void FPSDisplay::onDestroy() {
    // A destroyed duplicate also gets here and must not switch off the live display.
    if (instance == this) {
        instance = nullptr;
        isActive = false;
    }
}

}  // namespace Halvo
