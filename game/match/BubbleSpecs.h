#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Halvo {

/// What a new element will be: its colour class, its inner value and the colour of that class.
struct BubbleSpecs {
    int colorClass = 0;
    int innerValue = 0;
    engine::Color color;
};

/// Where an element is in its life on the board.
enum class BubbleAttackingState : std::int32_t {
    Attacking = 0,  // launched, has touched nothing yet
    InPlay = 1,     // has touched something
    Removal = 2,    // being removed
    Undocked = 3    // lost its path to the dock and is pushed back
};

/// The ring an element shows.
enum class BubbleRingState : std::int32_t { None = 0, Match = 1, Stick = 2, Danger = 3 };

}  // namespace Halvo
