#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades and locks a whole branch of the interface: every graphic below it is drawn with its
/// alpha multiplied by `alpha` (and by the alphas of the groups above), and with
/// `interactable` off, or `blocksRaycasts` off, nothing below it takes the pointer.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the alphas of this object's groups and those above it.
    static float effectiveAlpha(const GameObject& object);
    /// False when any group at or above the object refuses the pointer.
    static bool acceptsPointer(const GameObject& object);
};

}  // namespace engine
