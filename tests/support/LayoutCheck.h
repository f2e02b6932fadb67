#pragma once

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiText.h"

namespace layout_check {

/// The smallest height a control may have: 48 density-independent pixels on a phone that
/// shows the 540-unit reference width as 360 of them.
inline constexpr float kMinControlHeight = 72;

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

}  // namespace layout_check
