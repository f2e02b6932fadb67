#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Clips everything below its object to the object's rectangle, as a scroll view clips its
/// content: pieces that reach past the edge are cut there and take no pointer outside it.
class RectMask : public Component {};

}  // namespace engine
