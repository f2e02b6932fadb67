#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A control that fires `onClick` when a press that began on it is released over it.
class Button : public Selectable {
public:
    Event<> onClick;

    void pointerUp(Vec2 canvasPoint, bool inside) override;
};

}  // namespace engine
