#pragma once

#include "engine/scene/ScreenView.h"

namespace engine {

class Engine;

/// Maps screen points to the world through the engine's main camera, so controls that read
/// the world point under a finger see what the player sees. It registers itself as the engine's
/// ScreenView service while it exists; with no enabled camera the default view applies.
class CameraScreenView : public ScreenView {
public:
    explicit CameraScreenView(Engine& engine);
    ~CameraScreenView() override;
    CameraScreenView(const CameraScreenView&) = delete;
    CameraScreenView& operator=(const CameraScreenView&) = delete;

    /// The world point under a screen point (Input pixels) as the main camera shows it.
    Vec2 screenToWorld(Vec2 screenPixels) const override;

private:
    Engine& engine_;
};

}  // namespace engine
