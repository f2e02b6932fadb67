#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/feedback/ReducedFlashes.h"

namespace engine {
class CanvasGroup;
class UiImage;
}  // namespace engine

namespace Halvo {

enum class FlashingScreenState : std::int32_t { Off = 0, In = 1, On = 2, Out = 3 };

/// A full-screen flash: a colour fades in, holds, fades out, a number of times. With reduced
/// flashes on, a flash starts at most once per ReducedFlashes::kMinInterval of real time: a
/// request that comes sooner lets what shows fade out and starts when the interval is over
/// (the latest request wins).
class FlashingScreen : public engine::Component {
public:
    /// The first flash created; a later one removes itself.
    static inline FlashingScreen* instance = nullptr;

    engine::CanvasGroup* myCG = nullptr;  // the own group when not set
    engine::UiImage* thisImage = nullptr;
    std::int32_t flashNumber = 1;
    float inTime = 0, onTime = 0, outTime = 0.5f;
    FlashingScreenState state = FlashingScreenState::Off;
    double onTimeEnd = 0;

    /// Fades in over `inTime` game seconds, holds `onTime` real seconds, fades out over
    /// `outTime`, `flashQuantity` times, in `color`.
    void Flash(float inTime, float onTime, float outTime, int flashQuantity, engine::Color color);
    /// White, at once, fading out over `oneFlashDuration`.
    void Flash(float oneFlashDuration = 1, int flashQuantity = 1);
    void Flash(float oneFlashDuration, int flashQuantity, engine::Color color);

    /// An engine torn down frees its objects without their destroy hooks: the instance
    /// never outlives its component.
    ~FlashingScreen() override;

    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    float alpha() const;
    void setAlpha(float a);
    void stepIn(float dt);
    void stepOut(float dt);
    void startCycle();
    FlashRateLimit limit_;
    bool waiting_ = false;  // a flash waits for the rate limit
};

}  // namespace Halvo
