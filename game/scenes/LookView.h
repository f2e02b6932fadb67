#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Draws the match's plain looks: after every update it copies a SpriteLook's picture and
/// colour into the sprite renderer of the same object (the picture names of the match mapped
/// onto the procedural art, at the size of the match's shapes), and blinks a PulseLook.
class LookView : public engine::Component {
public:
    void lateUpdate() override;
};

/// Gives every object at or below `root` the views its looks need: a LookView and a sprite
/// renderer (or a particle trail) for each SpriteLook, a world text for each TextField.
void addLookViews(engine::Engine& engine, engine::GameObject& root);

}  // namespace Halvo
