#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Engine;

/// A named object of a scene: tag, layer, active flag, a transform, children and components.
/// Created and destroyed through the Engine, which owns it; reach it through Handle<GameObject>.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0 to 31; other values are refused with an error.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// True when this object and all its parents are active. Kept up to date by setActive and
    /// setParent, since every frame phase asks it of every component.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; components below it get onEnable or onDisable.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Moves the object under `parent` (null: to the root). Keeps the world placement unless
    /// `keepWorldPlacement` is false. Refuses to make an object its own ancestor.
    void setParent(GameObject* parent, bool keepWorldPlacement = true);
    /// A direct child by name, or a path of names separated by '/'. Null when none.
    GameObject* findChild(std::string_view path) const;

    /// Adds a component. Its awake hook runs at once (or when the object under construction is
    /// finished), then onEnable if the object is active.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }

    /// The first component of type T on this object, or null.
    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_)
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    /// The first T on this object or below it (depth first), or null.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = getComponent<T>())
            return t;
        for (GameObject* child : children_) {
            if (T* t = child->getComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_)
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Whether any component here may act on the frequent hook (a Component::FrequentHook
    /// bit): known without a walk over them until a component comes, goes or finds a hook
    /// empty. Physics asks it for every touching pair.
    bool anyMayHandle(std::uint8_t hook) const {
        if (handledHooksStale_)
            collectHandledHooks();
        return (handledHooks_ & hook) != 0;
    }
    /// A component of this object came, went or changed the hooks it may act on.
    void handledHooksChanged() { handledHooksStale_ = true; }

    /// True once Engine::destroy was called on it or a parent; it lives until the frame ends.
    bool markedForDestroy() const { return markedForDestroy_; }
    bool survivesSceneLoad() const { return survivesSceneLoad_; }

private:
    friend class Engine;

    void attach(std::unique_ptr<Component> component);
    void removeChild(GameObject* child);
    /// Recomputes activeInHierarchy here and below, after this object's flag or parent changed.
    void refreshActiveInHierarchy();
    void collectHandledHooks() const;

    Engine& engine_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool markedForDestroy_ = false;
    bool survivesSceneLoad_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::uint8_t handledHooks_ = 0;  // FrequentHook bits some component may act on
    mutable bool handledHooksStale_ = true;
};

}  // namespace engine
