#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/feedback/VisualIntensityControllerBase.h"

namespace engine {
class UiImage;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace Halvo {

class Rotation;

/// The fill amount of an interface image follows the intensity (tweened).
class ImageFillVisualIntensity : public VisualIntensityControllerBase {
public:
    engine::UiImage* uiImage = nullptr;  // the object's own image when not set
    void awake() override;
    void setIntensity(float v, float d) override;
};

/// The "_Tint" colour of a shared material: lerp(colorAt0, colorAt1, v), set at once. The
/// colour found when created comes back when destroyed, and at game over if asked.
class MaterialTintVisualIntensity : public VisualIntensityControllerBase {
public:
    engine::Color colorAt0, colorAt1;
    engine::MaterialPtr material;
    engine::Color initialColor;
    bool resetOnGameOver = false;

    void awake() override;
    void onDestroy() override;
    void setIntensity(float v, float d) override;

private:
    void restore();
    engine::SubscriptionId gameOverHandler_ = 0;
};

/// The start size of a particle system, set at once.
class ParticuleSizeVisualIntensity : public VisualIntensityControllerBase {
public:
    float SizeAt0 = 0, SizeAt1 = 1;
    engine::ParticleEmitter* thisParticleSystem = nullptr;
    void setIntensity(float v, float d) override;
};

/// The z turning rate of a Rotation, tweened.
class RotationVisualIntensity : public VisualIntensityControllerBase {
public:
    float RotationRateAt0 = 1, RotationRateAt1 = 10;
    Rotation* RotationScript = nullptr;  // the object's own when not set
    void awake() override;
    void setIntensity(float v, float d) override;
};

/// The object's own local scale, tweened.
class SizeVisualIntensity : public VisualIntensityControllerBase {
public:
    engine::Vec3 SizeAt0{0, 0, 0}, SizeAt1{0, 0, 0};
    void setIntensity(float v, float d) override;
};

/// A sprite's colour, tweened.
class SpriteColorVisualIntensity : public VisualIntensityControllerBase {
public:
    engine::Color colorAt0, colorAt1;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // the object's own when not set
    void awake() override;
    void setIntensity(float v, float d) override;
};

/// Speed, emission rate and lifetime of a starfield's particles, set at once.
class StarfieldVisualIntensity : public VisualIntensityControllerBase {
public:
    float EmissionRateAt0 = 20, EmissionRateAt1 = 100;
    float StartSpeedAt0 = 1, StartSpeedAt1 = 5;
    float StartLifeTimeAt0 = 2, StartLifeTimeAt1 = 10;
    engine::ParticleEmitter* thisParticleSystem = nullptr;
    void setIntensity(float v, float d) override;
};

}  // namespace Halvo
