/*
 * Turns the match enumerations into their names with plain switches, giving views of string
 * literals that stay valid for the whole run.
 */
#include "game/match/MatchEnums.h"

namespace Halvo {

std::string_view toString(DockShapes shape) {
    switch (shape) {
        case DockShapes::CircleDock:
            return "CircleDock";
        case DockShapes::SquareDock:
            return "SquareDock";
        case DockShapes::Longdock:
            return "Longdock";
        case DockShapes::TriangleDock:
            return "TriangleDock";
    }
    // Reached only by a number outside the enumeration, which then reads as the first shape.
    return "CircleDock";
}

std::string_view toString(Powers power) {
    switch (power) {
        case Powers::NullPower:
            return "NullPower";
        case Powers::DestroyAttacker:
            return "DestroyAttacker";
        case Powers::AccelerateAttacker:
            return "AccelerateAttacker";
        case Powers::SlowMotion:
            return "SlowMotion";
    }
    return "NullPower";
}

// Any value other than FastMotion reads as NullPower.
std::string_view toString(PowersHold power) {
    return power == PowersHold::FastMotion ? "FastMotion" : "NullPower";
}

}  // namespace Halvo
