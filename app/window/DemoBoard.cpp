/*
 * Turns the dock with the pointer and tracks what sticks to it. The dock adds up the pointer's
 * change of angle from frame to frame; the board answers distance queries over its handles,
 * ignoring depth. Destroyed elements stay listed until prune runs, so the lookups skip empty
 * handles.
 */
#include "app/window/DemoBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace halvo::window {

using engine::GameObject;
using engine::Vec2;

void DemoDock::update() {
    auto& in = engine().input();
    std::optional<Vec2> pointer;
    bool began = false;
    if (in.touchCount() > 0) {
        pointer = in.touches()[0].position;
        began = in.touches()[0].phase == engine::TouchPhase::Began;
    } else if (in.mouseButton() || in.mouseButtonDown()) {
        pointer = in.mousePosition();
        began = in.mouseButtonDown();
    }
    // Decided at the press and kept until the next one, so a drag that starts on the interface
    // does not turn the dock after leaving it.
    if (began)
        ignoring_ = engine::Canvas::pointerOverInterface(engine(), *pointer);
    engine::Camera* cam = engine::Camera::main(engine());
    if (!pointer || !cam || ignoring_ || engine().clock().timeScale() == 0) {
        last_.reset();
        return;
    }
    Vec2 d = cam->screenToWorldPoint(*pointer).xy() - transform().position().xy();
    if (d.length() < 0.2f)
        return;
    float angle = std::atan2(d.y, d.x) * engine::kRad2Deg;
    // The first frame of a hold only records the angle. The remainder takes the short way round:
    // from 179 to -179 the difference is -358, which becomes a turn of 2.
    if (last_)
        transform().rotate(std::remainder(angle - *last_, 360.0f));
    last_ = angle;
}

bool DemoBoard::touches(Vec2 p, Vec2 dock) const {
    if ((p - dock).length() <= kDockRadius + kElementRadius)
        return true;
    return std::any_of(stuck_.begin(), stuck_.end(), [p](const auto& h) {
        return h && (p - h->transform().position().xy()).length() <= 2 * kElementRadius;
    });
}

std::vector<GameObject*> DemoBoard::groupOf(GameObject* seed) const {
    std::vector<GameObject*> group{seed};
    int colour = seed->getComponent<DemoElement>()->colour;
    // The group grows while it is walked, which reaches neighbours of neighbours. An index stays
    // valid when push_back moves the storage.
    for (std::size_t i = 0; i < group.size(); ++i) {
        Vec2 at = group[i]->transform().position().xy();
        for (const auto& h : stuck_) {
            GameObject* o = h.get();
            if (!o || std::find(group.begin(), group.end(), o) != group.end())
                continue;
            if (o->getComponent<DemoElement>()->colour != colour)
                continue;
            // The slack links centres up to 0.68 apart, where touching discs are 0.6 apart.
            if ((o->transform().position().xy() - at).length() <= 2 * kElementRadius + 0.08f)
                group.push_back(o);
        }
    }
    return group;
}

void DemoBoard::prune() {
    std::erase_if(stuck_, [](const auto& h) { return !h || h->markedForDestroy(); });
}

}  // namespace halvo::window
