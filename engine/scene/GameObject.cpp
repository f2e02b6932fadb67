#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("layer {} refused for '{}': layers are 0 to 31", layer, name_);
        return;
    }
    if (layer != layer_)
        transform_.markChanged();  // so that whoever follows a layer from transforms sees it
    layer_ = layer;
}

void GameObject::refreshActiveInHierarchy() {
    std::vector<GameObject*> pending{this};
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        // A parent is settled before its children are pushed, so its flag is already fresh here.
        const bool now = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
        // Below an object whose state did not change, nothing changes either.
        if (now == o->activeInHierarchy_ && o != this)
            continue;
        o->activeInHierarchy_ = now;
        pending.insert(pending.end(), o->children_.begin(), o->children_.end());
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Under an inactive parent the object stays inactive either way, so only its own flag changes
    // and no hook runs.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    refreshActiveInHierarchy();
    if (parentActive)
        engine_.activationChanged(*this, active);
}

// Leaves the child's own parent pointer alone; the caller resets it.
void GameObject::removeChild(GameObject* child) {
    std::erase(children_, child);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == parent_)
        return;
    // Starts at the new parent itself, so an object cannot become its own parent either.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::error("'{}' cannot become a child of its own descendant '{}'", name_,
                       parent->name_);
            return;
        }
    }
    const bool wasActive = activeInHierarchy();
    const Vec3 pos = transform_.position();
    const float rot = transform_.rotation();
    const Vec3 scale = transform_.lossyScale();
    // The chains above both the old place and the new one note that what lies below changed.
    transform_.markChanged();
    if (parent_)
        parent_->removeChild(this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    transform_.markChanged();  // the chain of parents is another even where nothing else moves
    refreshActiveInHierarchy();
    if (keepWorldPlacement) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        const Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis keeps the
        // world value undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        engine_.activationChanged(*this, nowActive);
}

GameObject* GameObject::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* child : children_) {
        if (child->name_ != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name: for "a/b", an "a" without a "b" is passed over and the next
        // "a" tried.
        if (GameObject* found = child->findChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    handledHooksStale_ = true;
    engine_.componentAttached(c);
}

void GameObject::collectHandledHooks() const {
    std::uint8_t hooks = 0;
    for (const auto& c : components_)
        hooks |= static_cast<std::uint8_t>(~c->emptyHooks_);
    handledHooks_ = hooks;
    handledHooksStale_ = false;
}

}  // namespace engine
