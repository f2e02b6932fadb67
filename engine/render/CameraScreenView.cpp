/*
 * Registers itself as the engine's ScreenView and looks up the main camera on each call, so a
 * camera change takes effect at once.
 */
#include "engine/render/CameraScreenView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace engine {

CameraScreenView::CameraScreenView(Engine& engine) : engine_(engine) {
    engine_.setService<ScreenView>(this);
}

CameraScreenView::~CameraScreenView() {
    // Enabling or disabling a camera replaces the service, and that later registration must
    // survive this object.
    if (engine_.service<ScreenView>() == this)
        engine_.setService<ScreenView>(nullptr);
}

Vec2 CameraScreenView::screenToWorld(Vec2 screenPixels) const {
    if (const Camera* cam = Camera::main(engine_))
        return cam->screenToWorldPoint(screenPixels).xy();
    return orthographicScreenToWorld(screenPixels, engine_.input().screenSize(), {},
                                     kDefaultViewHalfHeight);
}

}  // namespace engine
