#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class RectTransform;

/// Base of everything an interface draws (images, texts). It draws inside its object's
/// RectTransform, tinted by `color`; the canvas calls drawUi in hierarchy order.
class Graphic : public Component {
public:
    Color color = Color::white();
    /// Whether the pointer stops at this graphic (buttons find their target this way).
    bool raycastTarget = true;

    /// Adds this graphic's drawing; only called while active and enabled.
    virtual void drawUi(UiDrawContext& ctx) = 0;

    /// The RectTransform of this object (added when missing).
    RectTransform& rectTransform();
};

}  // namespace engine
