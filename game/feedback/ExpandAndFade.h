#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
class UiImage;
}  // namespace engine

namespace Halvo {

/// A "ping": the object grows to `scaleFactor` times its size while it fades out, once or a
/// few times per request (the dock's touch mark, the currency counter).
class ExpandAndFade : public engine::Component {
public:
    engine::Transform* transformToScale = nullptr;  // the own transform when not set
    engine::SpriteRenderer* sprite = nullptr;
    engine::UiImage* UiImage = nullptr;
    engine::AudioSource* audioSource = nullptr;
    std::int32_t numberOfPlay = 1;
    bool playOnEnable = true;
    float scaleFactor = 5;
    float durationInSeconds = 0.5f;
    bool destroyAfterAnimation = false;
    bool setInactiveAfterAnimation = false;
    engine::Vec2 initialScale;
    std::int32_t playedCount = 0;
    float originalAlpha = 1;

    void Play();
    void Play(int numberOfPlay, float durationInSeconds);
    void Reset();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine onePlay();
    void setAlpha(float a);
    engine::RoutineId running_ = 0;
};

}  // namespace Halvo
