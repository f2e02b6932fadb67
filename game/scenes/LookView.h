#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Engine;
class GameObject;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace Halvo {

class PulseLook;
class SpriteLook;

/// Draws the match's plain looks: it copies a SpriteLook's picture and colour into the sprite
/// renderer of the same object (the picture names of the match mapped onto the procedural art,
/// at the size of the match's shapes) when the look changes, and blinks a PulseLook after every
/// update. A look that does not blink leaves the frame's work after its first write: a still
/// look costs no frame anything.
class LookView : public engine::Component {
public:
    void lateUpdate() override;
    /// How many times any view's frame hook ran (for tests that count a frame's work).
    static std::uint64_t FrameCalls() { return frameCalls_; }

    /// Hands the view the parts it draws, as they are made with it: nothing to look up later.
    void bind(SpriteLook& look, engine::SpriteRenderer* renderer, engine::ParticleEmitter* trail);

private:
    void findParts();
    void listen(SpriteLook& look);
    void lookChanged();
    void refresh();
    bool blinks() const;
    void show(engine::Color c, const std::string& sprite);
    bool found_ = false;
    bool bound_ = false;
    bool written_ = false;
    engine::Handle<SpriteLook> look_;
    engine::Handle<PulseLook> pulse_;
    engine::Handle<engine::SpriteRenderer> renderer_;
    engine::Handle<engine::ParticleEmitter> trail_;
    engine::Color shownColor_;
    std::string shownSprite_;
    static inline std::uint64_t frameCalls_ = 0;
};

/// Gives every object at or below `root` the views its looks need: a LookView and a sprite
/// renderer (or a particle trail) for each SpriteLook, a world text for each TextField.
void addLookViews(engine::Engine& engine, engine::GameObject& root);

}  // namespace Halvo
