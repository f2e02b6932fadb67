#pragma once

#include "engine/scene/Component.h"

namespace Halvo {

/// Hides its object during the tutorial match: a first match shows only what a new player
/// needs. In every other mode the object stays as it is.
class DisableObjectInTutorial : public engine::Component {
public:
    /// Deactivates the object when the current mode is the tutorial.
    void awake() override;
};

}  // namespace Halvo
