#pragma once

#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace engine {

class RectTransform;
class ScrollView;
class Selectable;
class TextField;

/// The root of an interface drawn over the world. Its area is `referenceSize` canvas units
/// scaled to fit the window, then widened or heightened to the window's shape, so an element
/// anchored to an edge stays at that edge and nothing is ever stretched. It draws its child
/// elements in hierarchy order (parents under children), routes the pointer (first touch,
/// else the primary mouse button) to the controls, and the keyboard's typing to the text
/// field that has the focus.
class Canvas : public Renderer {
public:
    Vec2 referenceSize{540, 960};

    /// Window pixels per canvas unit for a window of `screen` pixels.
    float scaleFor(Vec2 screen) const;
    /// The canvas area in canvas units: (0, 0) at the lower left.
    Rect canvasRect() const;
    /// Canvas point of a screen point (Input pixels, origin lower left).
    Vec2 screenToCanvas(Vec2 screenPoint) const;
    /// Screen point (Input pixels, origin lower left) of a canvas point.
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    /// The screen point at the centre of an element as drawn (through its scales and
    /// rotations): where a scripted tap on that element presses.
    Vec2 screenCentreOf(const RectTransform& element) const;

    /// The control a press at this canvas point would reach, or null.
    Selectable* selectableAt(Vec2 canvasPoint) const;
    /// The top graphic that takes the pointer at this canvas point, or null.
    GameObject* graphicAt(Vec2 canvasPoint) const;
    /// The scroll view a press or a wheel turn at this canvas point moves: the one around the
    /// control there, else the top scroll view whose viewport holds the point when nothing
    /// drawn above it takes the pointer (a card's own background or a gap between cards
    /// takes no press of its own). Null when none.
    ScrollView* scrollViewAt(Vec2 canvasPoint) const;
    /// True when the screen point lies on a pointer-taking graphic of any active canvas, so that
    /// the game does not also treat the press as a touch of the board.
    static bool pointerOverInterface(const Engine& engine, Vec2 screenPoint);
    /// The pointer-taking graphic's object at a screen point on the topmost active canvas
    /// (highest `sortingOrder`) that has one there, or null.
    static GameObject* interfaceObjectAt(const Engine& engine, Vec2 screenPoint);
    /// True when another active canvas drawn above this one (higher `sortingOrder`) has a
    /// pointer-taking graphic at the screen point: a press there belongs to that canvas, as a
    /// dialog over a panel keeps the panel's buttons from the press.
    bool coveredAt(Vec2 screenPoint) const;

    bool screenSpace() const override { return true; }
    Rect worldBounds(const RenderContext&) const override { return {}; }
    void draw(RenderContext& ctx) override;
    void update() override;

private:
    using Visit = std::function<void(GameObject&, float alpha, const std::optional<Rect>& clip)>;
    void walk(GameObject& o, float alpha, std::optional<Rect> clip, const Visit& visit) const;
    void walkChildren(const Visit& visit) const;
    std::optional<Vec2> pointer(int& phase) const;
    // Presses, drags and releases the control under the first pointer.
    void followPointer();
    void press(Vec2 p);
    void drag(Vec2 p);
    void wheel(Vec2 p, float steps);
    void focus(TextField* field);
    void feedFocusedField();

    Handle<Selectable> pressed_;
    Handle<TextField> focused_;
    Vec2 pressPoint_, lastPoint_;
};

}  // namespace engine
