#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace Halvo {

/// Shows its objects only below (or only from) a level of experience, and can tell the level
/// that unlocks them.
class ActivateBasedOnXpLevel : public engine::Component {
public:
    int Level = 3;
    bool ActivateBellowLevel = true;
    std::vector<engine::Handle<engine::GameObject>> objects;
    engine::Handle<engine::UiText> LockedText;
    /// The enabled instances.
    static inline std::vector<ActivateBasedOnXpLevel*> thisSet;

    void UpdateObjects();
    static void UpdateObjectsAll();
    /// The level-changed listener (the level itself is read again).
    static void UpdateObjectsAll(int decoyValue);

    ActivateBasedOnXpLevel() = default;
    ActivateBasedOnXpLevel(const ActivateBasedOnXpLevel&) = delete;
    ActivateBasedOnXpLevel& operator=(const ActivateBasedOnXpLevel&) = delete;
    /// Leaves `thisSet` even when the engine frees the object without its disable hook.
    ~ActivateBasedOnXpLevel() override;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace Halvo
