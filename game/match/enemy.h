#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace Halvo {

class bubble;

/// A member of a group: the element's object and the element.
struct enemy {
    engine::Handle<engine::GameObject> gameobject;
    engine::Handle<bubble> bubbleScript;
};

/// Colour class → group id → members in the order they joined.
using AttackerTree = std::map<int, std::map<int, std::vector<enemy>>>;

}  // namespace Halvo
