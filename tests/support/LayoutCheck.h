#pragma once

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace layout_check {

/// The smallest height a control may have: 48 density-independent pixels on a phone that
/// shows the 540-unit reference width as 360 of them.
inline constexpr float kMinControlHeight = 72;

/// Calls `visit` with every shown, non-empty text under `o` and its object.
template <typename Visit>
void forEachShownText(engine::GameObject& o, const Visit& visit) {
    if (!o.activeInHierarchy())
        return;
    if (auto* t = o.getComponent<engine::UiText>(); t && t->enabled() && !t->text.empty())
        visit(o, *t);
    for (engine::GameObject* child : o.children())
        forEachShownText(*child, visit);
}

inline void walk(engine::GameObject& o, std::vector<std::string>& problems) {
    if (!o.activeInHierarchy())
        return;
    auto* rt = o.getComponent<engine::RectTransform>();
    if (auto* t = o.getComponent<engine::UiText>(); t && rt && t->enabled() && !t->text.empty()) {
        const engine::Vec2 need = t->estimatedSize();
        const engine::Rect box = rt->rect();
        if (need.x > box.w + 0.5f || need.y > box.h + 0.5f)
            problems.push_back(o.name() + ": '" + t->shownText() + "' needs " +
                               std::to_string(need.x) + "x" + std::to_string(need.y) + ", has " +
                               std::to_string(box.w) + "x" + std::to_string(box.h));
    }
    const bool control = o.getComponent<engine::Button>() || o.getComponent<engine::TextField>();
    if (control && rt && rt->rect().h < kMinControlHeight)
        problems.push_back(o.name() + ": a control " + std::to_string(rt->rect().h) +
                           " units tall");
    for (engine::GameObject* child : o.children())
        walk(*child, problems);
}

/// Texts that run out of their boxes and controls (buttons, text fields) too small to press,
/// on the shown parts of
/// the interfaces under the named roots.
inline std::vector<std::string> problems(engine::Engine& e, const std::vector<std::string>& roots) {
    std::vector<std::string> found;
    for (const std::string& name : roots) {
        if (engine::GameObject* root = e.find(name))
            walk(*root, found);
    }
    return found;
}

inline std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) +
           "x" + std::to_string(r.h);
}

/// Whether `r` lies inside `outer` (half a unit of slack for rounding).
inline bool within(const engine::Rect& outer, const engine::Rect& r) {
    constexpr float slack = 0.5f;
    return r.x >= outer.x - slack && r.y >= outer.y - slack &&
           r.x + r.w <= outer.x + outer.w + slack && r.y + r.h <= outer.y + outer.h + slack;
}

/// Whether the two rectangles share more than a unit of height and of width.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float slack = 1;
    return a.x + a.w > b.x + slack && b.x + b.w > a.x + slack && a.y + a.h > b.y + slack &&
           b.y + b.h > a.y + slack;
}

/// The lines of the scrolling list shown in `view` (the children of its scroll view's content)
/// that its edges cut in part. With `allWhole`, also every shown line not wholly in view: a
/// list meant to fit its room at once.
inline std::vector<std::string> cutLines(engine::GameObject& view, bool allWhole = false) {
    std::vector<std::string> found;
    auto* scroll = view.getComponent<engine::ScrollView>();
    auto* viewRect = view.getComponent<engine::RectTransform>();
    if (!scroll || !scroll->content || !viewRect)
        return {view.name() + ": no scroll view"};
    const engine::Rect shown = viewRect->rect();
    for (engine::GameObject* line : scroll->content->gameObject().children()) {
        auto* rt = line->getComponent<engine::RectTransform>();
        if (!rt || !line->activeInHierarchy() || within(shown, rt->rect()))
            continue;
        if (allWhole || overlap(shown, rt->rect()))
            found.push_back(line->name() + " at " + describe(rt->rect()) + " in a view at " +
                            describe(shown));
    }
    return found;
}

/// The pairs of shown elements, one named in `a` and one in `b`, that cover each other.
inline std::vector<std::string> overlapping(engine::Engine& e, const std::vector<std::string>& a,
                                            const std::vector<std::string>& b) {
    std::vector<std::string> found;
    auto shownRect = [&e](const std::string& name) -> engine::RectTransform* {
        engine::GameObject* o = e.find(name);
        return o && o->activeInHierarchy() ? o->getComponent<engine::RectTransform>() : nullptr;
    };
    for (const std::string& first : a) {
        for (const std::string& second : b) {
            auto* x = shownRect(first);
            auto* y = shownRect(second);
            if (x && y && overlap(x->rect(), y->rect()))
                found.push_back(first + " " + describe(x->rect()) + " covers " + second + " " +
                                describe(y->rect()));
        }
    }
    return found;
}

/// The framed box of a dialog: the first element under `window` whose picture has an outline.
inline engine::RectTransform* dialogFrame(engine::GameObject& window) {
    if (auto* image = window.getComponent<engine::UiImage>(); image && image->outlineWidth > 0)
        return window.getComponent<engine::RectTransform>();
    for (engine::GameObject* child : window.children())
        if (engine::RectTransform* frame = dialogFrame(*child))
            return frame;
    return nullptr;
}

/// An open dialog (`window`, its full-screen layer) without a framed box, or with shown texts
/// or controls that stick out of the box.
inline std::vector<std::string> dialogProblems(engine::GameObject& window) {
    engine::RectTransform* frame = dialogFrame(window);
    if (!frame)
        return {window.name() + ": a dialog without a frame"};
    std::vector<std::string> found;
    const engine::Rect box = frame->rect();
    auto visit = [&](auto& self, engine::GameObject& o) -> void {
        if (!o.activeInHierarchy())
            return;
        auto* rt = o.getComponent<engine::RectTransform>();
        auto* text = o.getComponent<engine::UiText>();
        const bool shownText = text && text->enabled() && !text->text.empty();
        const bool control =
            o.getComponent<engine::Button>() || o.getComponent<engine::TextField>();
        if (rt && (shownText || control) && !within(box, rt->rect()))
            found.push_back(o.name() + " at " + describe(rt->rect()) + " outside the frame at " +
                            describe(box));
        for (engine::GameObject* child : o.children())
            self(self, *child);
    };
    visit(visit, window);
    return found;
}

}  // namespace layout_check
