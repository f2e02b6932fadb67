#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

/// Frames counted per frame-rate zone, in the zones' fixed order (">60 fps", "30-59 fps",
/// "<30 fps").
using FpsZoneCounts = std::vector<std::pair<std::string, int>>;

/// The frame-rate display: the smoothed frame rate as text, a coloured mark for its zone, and
/// class-wide counts of the frames seen while it is shown. One instance lives for the whole
/// run (it survives scene loads); a later copy destroys its own object when it is created.
class FPSDisplay : public engine::Component {
public:
    static constexpr const char* kZoneHigh = ">60 fps";
    static constexpr const char* kZoneMiddle = "30-59 fps";
    static constexpr const char* kZoneLow = "<30 fps";

    /// The live display, or null (a handle: it reads null once the display is gone).
    static inline engine::Handle<FPSDisplay> instance;
    /// True while the display is shown and counting.
    static inline bool isActive = false;
    /// Frames counted while active, paused or slowed ones included.
    static inline int ImageCount = 0;
    /// Frames per zone; frames while the time scale is below 1 are in none.
    static inline FpsZoneCounts fpsZone = {{kZoneHigh, 0}, {kZoneMiddle, 0}, {kZoneLow, 0}};

    engine::Handle<engine::UiText> fpsText;
    engine::Handle<engine::UiImage> fpsHighLowImage;
    /// The smoothed frame time in seconds.
    float deltaTime = 0;

    /// Shows (and restarts the counts) or hides the display; the reaction of the setting
    /// isFpsDisplayed. Without a display only a warning is logged.
    static void SetActive(bool active);
    /// ImageCount 0 and every zone at 0.
    static void ResetCount();
    /// The zone of a frame rate: 59.5 and above is the top zone, 30 and above the middle one.
    static const char* ZoneOf(float fps);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void show(bool on);
    void countFrame(float frameSeconds, float timeScale);
};

}  // namespace Halvo
