#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/RendererRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

constexpr float kDragHandOver = 12;  // canvas units a button press may wander before it scrolls
constexpr float kWheelStep = 90;     // canvas units one wheel notch scrolls: about a text line pair
enum Phase { kNone, kDown, kHeld, kUp };

std::optional<Rect> narrowed(const std::optional<Rect>& clip, const Rect& r) {
    // No clip means no limit, so the first mask's rectangle becomes the clip as it is.
    return clip ? clip->intersect(r) : r;
}

}  // namespace

float Canvas::scaleFor(Vec2 screen) const {
    // Callers divide by the result, so an empty window or reference size gives 1 rather than zero.
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // The smaller ratio makes the whole reference area fit: 540 by 960 in a 1080 by 2400 window
    // gives 2, and canvasRect is then 540 by 1200.
    return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

Rect Canvas::canvasRect() const {
    Vec2 screen = engine().input().screenSize();
    float s = scaleFor(screen);
    return {0, 0, screen.x / s, screen.y / s};
}

Vec2 Canvas::screenToCanvas(Vec2 p) const {
    return p / scaleFor(engine().input().screenSize());
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
    return p * scaleFor(engine().input().screenSize());
}

Vec2 Canvas::screenCentreOf(const RectTransform& element) const {
    return canvasToScreen(element.toCanvas().apply(element.rect().center()));
}

// An inactive object hides its whole subtree. alpha and clip are passed by value, so what one
// branch changes does not reach its siblings.
void Canvas::walk(GameObject& o, float alpha, std::optional<Rect> clip, const Visit& visit) const {
    if (!o.activeSelf())
        return;
    for (CanvasGroup* g : o.getComponents<CanvasGroup>()) {
        if (g->enabled())
            alpha *= clamp01(g->alpha);
    }
    // Visited after its own groups have scaled alpha but before its own mask narrows the clip: a
    // mask limits its children, not itself.
    visit(o, alpha, clip);
    auto* scroll = o.getComponent<ScrollView>();
    auto* mask = o.getComponent<RectMask>();
    auto* rt = o.getComponent<RectTransform>();
    if (((scroll && scroll->enabled()) || (mask && mask->enabled())) && rt)
        clip = narrowed(clip, rt->rect());
    for (GameObject* child : o.children())
        walk(*child, alpha, clip, visit);
}

// The canvas object's own groups fade everything below, but the object itself is not visited, so
// graphics placed directly on it are neither drawn nor hit.
void Canvas::walkChildren(const Visit& visit) const {
    float alpha = 1;
    for (CanvasGroup* g : gameObject().getComponents<CanvasGroup>()) {
        if (g->enabled())
            alpha *= clamp01(g->alpha);
    }
    for (GameObject* child : gameObject().children())
        walk(*child, alpha, std::nullopt, visit);
}

void Canvas::draw(RenderContext& ctx) {
    float scale = scaleFor(ctx.screen);
    walkChildren([&](GameObject& o, float alpha, const std::optional<Rect>& clip) {
        if (alpha <= 0)
            return;
        std::optional<Rect> px;
        if (clip) {
            // Flips y, as the canvas counts from the bottom and this rectangle from the top. On a
            // 1920 pixel high screen at scale 2, a clip at y 100 with height 200 starts at 1920 -
            // 600 = 1320.
            px = Rect{clip->x * scale, ctx.screen.y - (clip->y + clip->h) * scale, clip->w * scale,
                      clip->h * scale};
        }
        for (Graphic* g : o.getComponents<Graphic>()) {
            if (!g->enabled())
                continue;
            UiDrawContext ui{ctx, scale, g->rectTransform().toCanvas(), alpha, px};
            g->drawUi(ui);
        }
    });
}

GameObject* Canvas::graphicAt(Vec2 p) const {
    GameObject* top = nullptr;
    walkChildren([&](GameObject& o, float, const std::optional<Rect>& clip) {
        if (clip && !clip->contains(p))
            return;
        for (Graphic* g : o.getComponents<Graphic>()) {
            if (g->enabled() && g->raycastTarget && g->rectTransform().contains(p) &&
                CanvasGroup::acceptsPointer(o)) {
                // Later visits overwrite earlier ones because they are drawn on top. Alpha is not
                // looked at here.
                top = &o;
            }
        }
    });
    return top;
}

Selectable* Canvas::selectableAt(Vec2 p) const {
    // Climbs from the top graphic, so pressing a label inside a button reaches the button.
    // Graphics beneath the top one are not tried, so a plain panel blocks the controls it covers.
    for (GameObject* o = graphicAt(p); o && o != &gameObject(); o = o->parent()) {
        for (Selectable* s : o->getComponents<Selectable>()) {
            if (s->isActiveAndEnabled() && s->interactable)
                return s;
        }
    }
    return nullptr;
}

ScrollView* Canvas::scrollViewAt(Vec2 p) const {
    for (GameObject* o = graphicAt(p); o && o != &gameObject(); o = o->parent()) {
        if (auto* s = o->getComponent<ScrollView>();
            s && s->isActiveAndEnabled() && s->interactable)
            return s;
    }
    // No graphic inside a scroll view: the top viewport under the point, unless a graphic
    // drawn after it (above it) covers the point.
    ScrollView* found = nullptr;
    int order = 0, scrollOrder = -1, graphicOrder = -1;
    walkChildren([&](GameObject& o, float, const std::optional<Rect>& clip) {
        ++order;
        if (clip && !clip->contains(p))
            return;
        if (!CanvasGroup::acceptsPointer(o))
            return;
        auto* s = o.getComponent<ScrollView>();
        auto* rt = o.getComponent<RectTransform>();
        if (s && rt && s->isActiveAndEnabled() && s->interactable && rt->contains(p)) {
            found = s;
            scrollOrder = order;
        }
        for (Graphic* g : o.getComponents<Graphic>()) {
            if (g->enabled() && g->raycastTarget && g->rectTransform().contains(p))
                graphicOrder = order;
        }
    });
    return found && scrollOrder >= graphicOrder ? found : nullptr;
}

bool Canvas::pointerOverInterface(const Engine& engine, Vec2 screenPoint) {
    for (Renderer* r : RendererRegistry::renderers(engine)) {
        auto* c = dynamic_cast<Canvas*>(r);
        // Each canvas converts the point itself, since reference sizes can differ.
        if (c && c->isActiveAndEnabled() && c->graphicAt(c->screenToCanvas(screenPoint)))
            return true;
    }
    return false;
}

GameObject* Canvas::interfaceObjectAt(const Engine& engine, Vec2 screenPoint) {
    GameObject* top = nullptr;
    int topOrder = 0;
    for (Renderer* r : RendererRegistry::renderers(engine)) {
        auto* c = dynamic_cast<Canvas*>(r);
        if (!c || !c->isActiveAndEnabled() || (top && c->sortingOrder <= topOrder))
            continue;
        if (GameObject* hit = c->graphicAt(c->screenToCanvas(screenPoint))) {
            top = hit;
            topOrder = c->sortingOrder;
        }
    }
    return top;
}

bool Canvas::coveredAt(Vec2 screenPoint) const {
    for (Renderer* r : RendererRegistry::renderers(engine())) {
        auto* c = dynamic_cast<Canvas*>(r);
        // The comparison is strict, so canvases of equal order do not cover each other.
        if (c && c != this && c->sortingOrder > sortingOrder && c->isActiveAndEnabled() &&
            c->graphicAt(c->screenToCanvas(screenPoint))) {
            return true;
        }
    }
    return false;
}

std::optional<Vec2> Canvas::pointer(int& phase) const {
    const Input& in = engine().input();
    phase = kNone;
    // While any touch exists the mouse is ignored, and only the first touch in the list counts. A
    // cancelled touch is reported as a release.
    if (in.touchCount() > 0) {
        const Touch& t = in.touches()[0];
        phase = t.phase == TouchPhase::Began                                       ? kDown
                : t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled ? kUp
                                                                                   : kHeld;
        return screenToCanvas(t.position);
    }
    if (in.mouseButtonDown() || in.mouseButton() || in.mouseButtonUp()) {
        // If the button went down and up in the same frame, the press is reported.
        phase = in.mouseButtonDown() ? kDown : in.mouseButtonUp() ? kUp : kHeld;
        return screenToCanvas(in.mousePosition());
    }
    return std::nullopt;
}

void Canvas::press(Vec2 p) {
    pressed_ = nullptr;
    if (!coveredAt(canvasToScreen(p))) {
        Selectable* s = selectableAt(p);
        pressed_ = s ? s : scrollViewAt(p);
    }
    // A press anywhere but on the focused field takes its focus away.
    if (focused_ && pressed_.get() != focused_.get())
        focus(nullptr);
    pressPoint_ = lastPoint_ = p;
    if (Selectable* s = pressed_.get())
        s->pointerDown(p);
}

void Canvas::drag(Vec2 p) {
    Selectable* s = pressed_.get();
    if (!s || p == lastPoint_)
        return;
    // A press at (100, 100) held at (100, 113) has moved 13 units, more than 12, so the nearest
    // scroll view above takes over.
    if (!s->wantsDrag() && (p - pressPoint_).length() > kDragHandOver) {
        ScrollView* scroll = nullptr;
        for (GameObject* o = s->gameObject().parent(); o && !scroll; o = o->parent())
            scroll = o->getComponent<ScrollView>();
        // With no scroll view above, the control keeps the press however far the pointer moves.
        if (!scroll)
            return;
        // The old control is told that it lost the press before pressed_ changes, because the
        // later release goes to the scroll view alone.
        s->pointerCancel();
        pressed_ = scroll;
        scroll->pointerDown(p);
        s = scroll;
    }
    if (s->wantsDrag())
        s->pointerDrag(p, p - lastPoint_);
    lastPoint_ = p;
}

void Canvas::wheel(Vec2 p, float steps) {
    if (coveredAt(canvasToScreen(p)))
        return;
    // A notch away from the player shows what lies above: the content comes down.
    if (ScrollView* scroll = scrollViewAt(p))
        scroll->setContentPosition(scroll->contentPosition() - steps * kWheelStep);
}

void Canvas::focus(TextField* field) {
    if (TextField* old = focused_.get(); old && old != field)
        old->setFocused(false);
    focused_ = field;
    if (field)
        field->setFocused(true);
    engine().input().setWantsText(field != nullptr);
}

void Canvas::feedFocusedField() {
    TextField* field = focused_.get();
    if (!field)
        return;
    if (!field->isActiveAndEnabled() || !field->focused()) {
        focus(nullptr);
        return;
    }
    for (const std::string& entry : engine().input().typed())
        field->type(entry);
}

void Canvas::update() {
    if (const float steps = engine().input().wheelSteps(); steps != 0)
        wheel(screenToCanvas(engine().input().wheelPosition()), steps);
    followPointer();
    // After the pointer: the keys of the frame whose click focused a field are that field's.
    feedFocusedField();
}

void Canvas::followPointer() {
    int phase = kNone;
    std::optional<Vec2> p = pointer(phase);
    if (!p)
        return;
    if (phase == kDown) {
        press(*p);
    } else if (phase == kHeld) {
        drag(*p);
    } else if (phase == kUp) {
        if (Selectable* s = pressed_.get()) {
            // A control whose group stopped taking the pointer while it was held (a panel
            // that started to leave) lets go without acting.
            auto* rt = s->gameObject().getComponent<RectTransform>();
            const bool inside =
                rt && rt->contains(*p) && CanvasGroup::acceptsPointer(s->gameObject());
            s->pointerUp(*p, inside);
            if (auto* field = dynamic_cast<TextField*>(s); field && field->focused())
                focus(field);
        }
        pressed_ = nullptr;
    }
}

}  // namespace engine
