#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

/// A recipe for objects (what other engines call a prefab): `build` fills a fresh root object
/// with components and children. Engine::instantiate runs it, then the create hooks of
/// everything it made.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    bool valid() const { return static_cast<bool>(build); }
};

}  // namespace engine
