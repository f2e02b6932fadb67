#include "game/feedback/VisualIntensityControllers.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "game/services/AppRoot.h"
#include "game/services/Services.h"
#include "game/ui/Rotation.h"

namespace Halvo {

using engine::lerp;

void ImageFillVisualIntensity::awake() {
    if (!uiImage)
        uiImage = gameObject().getComponent<engine::UiImage>();
}

void ImageFillVisualIntensity::setIntensity(float v, float d) {
    engine::UiImage* img = uiImage;
    if (!img)
        return;
    // The lambdas capture the image, not the controller, so reassigning uiImage does not redirect
    // a tween under way.
    engine().tweens().floatTo([img] { return img->fillAmount; },
                              [img](float f) { img->fillAmount = f; }, v, d, img);
}

void MaterialTintVisualIntensity::awake() {
    if (material)
        initialColor = material->getColor("_Tint");
    if (IAppRoot* root = engine().service<IAppRoot>(); resetOnGameOver && root)
        gameOverHandler_ = root->GameOverEntered().add([this] { restore(); });
}

void MaterialTintVisualIntensity::restore() {
    if (material)
        material->setColor("_Tint", initialColor);
}

void MaterialTintVisualIntensity::onDestroy() {
    restore();
    if (IAppRoot* root = engine().service<IAppRoot>(); gameOverHandler_ && root)
        root->GameOverEntered().remove(gameOverHandler_);
    gameOverHandler_ = 0;
    VisualIntensityControllerBase::onDestroy();
}

void MaterialTintVisualIntensity::setIntensity(float v, float) {
    if (material)
        material->setColor("_Tint", lerp(colorAt0, colorAt1, v));
}

void ParticuleSizeVisualIntensity::setIntensity(float v, float) {
    if (thisParticleSystem)
        thisParticleSystem->startSize = lerp(SizeAt0, SizeAt1, v);
}

void RotationVisualIntensity::awake() {
    if (!RotationScript)
        RotationScript = gameObject().getComponent<Rotation>();
}

void RotationVisualIntensity::setIntensity(float v, float d) {
    Rotation* r = RotationScript;
    if (!r)
        return;
    // With rates of 10 and 110, an intensity of 0.25 heads for 35. Only z is written, so the x and
    // y rates stay.
    engine().tweens().floatTo([r] { return r->degreePerSecond.z; },
                              [r](float z) { r->degreePerSecond.z = z; },
                              lerp(RotationRateAt0, RotationRateAt1, v), d, r);
}

void SizeVisualIntensity::setIntensity(float v, float d) {
    engine().tweens().scale(transform(), lerp(SizeAt0, SizeAt1, v), d);
}

void SpriteColorVisualIntensity::awake() {
    if (!spriteRenderer)
        spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void SpriteColorVisualIntensity::setIntensity(float v, float d) {
    engine::SpriteRenderer* s = spriteRenderer;
    if (!s)
        return;
    // The target colour is worked out once, here, so later edits to colorAt0 or colorAt1 count
    // from the next intensity change.
    engine().tweens().colorTo([s] { return s->color; }, [s](engine::Color c) { s->color = c; },
                              lerp(colorAt0, colorAt1, v), d, s);
}

void StarfieldVisualIntensity::setIntensity(float v, float) {
    engine::ParticleEmitter* p = thisParticleSystem;
    if (!p)
        return;
    // One v drives all three, so speed, density and lifetime move together.
    p->startSpeed = lerp(StartSpeedAt0, StartSpeedAt1, v);
    p->emissionRate = lerp(EmissionRateAt0, EmissionRateAt1, v);
    p->startLifetime = lerp(StartLifeTimeAt0, StartLifeTimeAt1, v);
}

}  // namespace Halvo
