#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/TextRun.h"

namespace engine {

/// A corner of a drawn triangle: position in window pixels (origin top left, y down, as the
/// window draws), texture coordinate (0..1, v down) and the tint that multiplies the texture.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// How the lines of a text sit against each other.
enum class TextAlign { Left, Center, Right };

/// One thing to draw: a textured triangle mesh, or a text that the window lays out with its
/// fonts. Items are drawn in list order.
struct DrawItem {
    enum class Kind { Mesh, Text };
    Kind kind = Kind::Mesh;
    /// Sprite name of the texture; empty means untextured (flat colour).
    std::string sprite;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    // Text items: the box of the laid-out text is placed so that its point `pivot` (fractions,
    // (0, 0) top left) sits at `origin` (pixels), then turned by `rotation` degrees
    // counter-clockwise about that point.
    TextRuns runs;
    float fontPixels = 0;
    Vec2 origin;
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0;
    TextAlign align = TextAlign::Center;
    /// Multiplies every run's colour (carries group opacity).
    Color tint = Color::white();
    /// A dark outline around the glyphs, in pixels (0: none).
    float outlinePixels = 0;
    Color outlineColor = Color::black();

    /// Pixels outside this rectangle (x, y = top left, y down) are not drawn.
    std::optional<Rect> clip;
};

/// The frame's drawing: a background colour and the items in order. Built by the render system
/// each frame; the window backend draws it, headless runs just keep it.
class DrawList {
public:
    void clear();
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }
    const std::vector<DrawItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }

    /// Adds a textured quad; `corners` are top left, top right, bottom right, bottom left in
    /// window pixels, `uv` the texture rectangle (x, y = top left). Fully transparent quads
    /// are skipped. Returns the new item or null.
    DrawItem* addQuad(const std::string& sprite, const std::array<Vec2, 4>& corners, Rect uv,
                      Color color, const std::optional<Rect>& clip = std::nullopt);
    /// Adds any item (meshes with no triangles and texts with no runs are skipped).
    DrawItem* add(DrawItem item);

private:
    Color background_ = Color::black();
    std::vector<DrawItem> items_;
};

}  // namespace engine
