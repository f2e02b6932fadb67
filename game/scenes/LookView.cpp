#include "game/scenes/LookView.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/render/Palette.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "game/common/Looks.h"
#include "game/common/TextField.h"
#include "game/feedback/ReducedFlashes.h"
#include "game/scenes/TextFieldView.h"

namespace Halvo {
namespace {

struct Art {
    const char* sprite;
    engine::Vec2 size;
    int order;
};

// The match's picture names, the art that shows them and the size of the shape they cover.
const std::map<std::string, Art, std::less<>>& artTable() {
    static const std::map<std::string, Art, std::less<>> t = {
        {"disc", {"disc", {1, 1}, 2}},
        {"ring_stick", {"StickRing", {1.08f, 1.08f}, 3}},
        {"ring_match", {"MatchRing", {1.2f, 1.2f}, 3}},
        {"ring_danger", {"DangerRing", {1.2f, 1.2f}, 3}},
        {"beacon", {"beacon", {0.5f, 0.5f}, 5}},
        {"CircleDock", {"dock_circle", {2, 2}, 1}},
        {"SquareDock", {"dock_square", {1.8f, 1.8f}, 1}},
        {"Longdock", {"dock_long", {3.0f, 0.9f}, 1}},
        {"TriangleDock", {"dock_triangle", {2.3f, 2.3f}, 1}},
    };
    return t;
}

void addSpriteView(engine::GameObject& o, SpriteLook& look) {
    if (look.sprite() == "trail") {
        auto* trail = o.addComponent<engine::ParticleEmitter>();
        trail->startSize = 0.5f;
        trail->startSpeed = 0.1f;
        trail->emissionRate = 40;
        trail->sortingOrder = 0;
        o.addComponent<LookView>()->bind(look, nullptr, trail);
        return;
    }
    auto it = artTable().find(look.sprite());
    auto* r = o.addComponent<engine::SpriteRenderer>(it == artTable().end() ? look.sprite()
                                                                            : it->second.sprite);
    if (it != artTable().end()) {
        r->size = it->second.size;
        r->sortingOrder = it->second.order;
    } else if (look.sprite().rfind("symbol_", 0) == 0) {
        r->sortingOrder = 4;  // over the element and its rings, under its number
    }
    o.addComponent<LookView>()->bind(look, r, nullptr);
}

void addTextView(engine::GameObject& o) {
    auto* t = o.addComponent<engine::TextMesh>("", 0.5f);
    t->bold = true;
    t->outlineWidth = 0.045f;
    t->outlineColor = engine::Palette::textOutline();
    t->sortingOrder = 6;
    t->keepUpright = true;  // elements turn with the dock; their numbers stay readable
    o.addComponent<TextFieldView>();
}

}  // namespace

void LookView::findParts() {
    // Its parts are made with it, before its first update: looked up once, not every frame.
    // The blink may be added after the view, so it is looked for here even for a bound view.
    found_ = true;
    engine::GameObject& o = gameObject();
    pulse_ = engine::Handle<PulseLook>(o.getComponent<PulseLook>());
    if (bound_)
        return;
    look_ = engine::Handle<SpriteLook>(o.getComponent<SpriteLook>());
    renderer_ = engine::Handle<engine::SpriteRenderer>(o.getComponent<engine::SpriteRenderer>());
    trail_ = engine::Handle<engine::ParticleEmitter>(o.getComponent<engine::ParticleEmitter>());
    if (SpriteLook* look = look_.get())
        listen(*look);
}

void LookView::bind(SpriteLook& look, engine::SpriteRenderer* renderer,
                    engine::ParticleEmitter* trail) {
    bound_ = true;
    look_ = engine::Handle<SpriteLook>(&look);
    renderer_ = engine::Handle<engine::SpriteRenderer>(renderer);
    trail_ = engine::Handle<engine::ParticleEmitter>(trail);
    listen(look);
}

void LookView::listen(SpriteLook& look) {
    look.changed = [view = engine::Handle<LookView>(this)] {
        if (LookView* v = view.get())
            v->lookChanged();
    };
}

bool LookView::blinks() const {
    const PulseLook* pulse = pulse_.get();
    return pulse && pulse->duration > 0;
}

void LookView::lateUpdate() {
    ++frameCalls_;
    if (!found_)
        findParts();
    // Only a blinking look changes by itself; any other is written when it changes.
    if (!blinks())
        setHookWanted(FrequentHook::LateUpdate, false);
    refresh();
}

void LookView::lookChanged() {
    // A blinking look is written after the next update anyway; a view that has not written
    // yet writes then too.
    if (written_ && !blinks())
        refresh();
}

void LookView::refresh() {
    const SpriteLook* look = look_.get();
    if (!look)
        return;
    engine::Color c = look->color();
    if (const PulseLook* pulse = pulse_.get(); pulse && pulse->duration > 0) {
        const float half = ReducedFlashes::BlinkHalfPeriod(pulse->duration);
        float t = static_cast<float>(std::fmod(engine().clock().time(), 2.0 * half));
        float k = t < half ? t / half : 2 - t / half;
        c = engine::lerp(pulse->baseColor, engine::Palette::danger(), k);
    }
    if (written_ && c == shownColor_ && look->sprite() == shownSprite_)
        return;
    show(c, look->sprite());
}

void LookView::show(engine::Color c, const std::string& sprite) {
    written_ = true;
    shownColor_ = c;
    if (auto* r = renderer_.get()) {
        r->color = c;
        // Pictures outside the match's table (a colour symbol) may change with the look.
        if (sprite != shownSprite_ && r->sprite != sprite &&
            artTable().find(sprite) == artTable().end())
            r->sprite = sprite;
    }
    shownSprite_ = sprite;
    if (auto* p = trail_.get()) {
        p->startColor = {c.r, c.g, c.b, 0.6f};
        p->endColor = {c.r, c.g, c.b, 0};
    }
}

void addLookViews(engine::Engine& engine, engine::GameObject& root) {
    if (auto* look = root.getComponent<SpriteLook>(); look && !root.getComponent<LookView>()) {
        addSpriteView(root, *look);
    }
    if (root.getComponent<TextField>() && !root.getComponent<TextFieldView>() &&
        !root.getComponent<engine::TextMesh>()) {
        addTextView(root);
    }
    for (engine::GameObject* child : root.children())
        addLookViews(engine, *child);
}

}  // namespace Halvo
