#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

/// A text in the world (the numbers on elements, floating scores): rich-text tags allowed,
/// `fontSize` world units per line before the object's scale, centred on its object by default
/// and turned with it.
class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    /// Line height in world units.
    float fontSize = 0.5f;
    bool bold = false;
    bool italic = false;
    TextAlign alignment = TextAlign::Center;
    /// The point of the text box placed on the object: (0, 0) top left, (1, 1) bottom right.
    Vec2 pivot{0.5f, 0.5f};
    /// Outline thickness in world units (0: none) and its colour.
    float outlineWidth = 0;
    Color outlineColor = Color::black();
    /// Drawn upright whatever its object's turn (numbers on a turning board stay readable).
    bool keepUpright = false;

    TextMesh() = default;
    explicit TextMesh(std::string t, float size = 0.5f) : text(std::move(t)), fontSize(size) {}

    /// An estimate of the box (about 0.55 of the line height per character), enough for culling.
    Rect worldBounds(const RenderContext& ctx) const override;
    void draw(RenderContext& ctx) override;
};

}  // namespace engine
