#pragma once

#include <cstdint>
#include <string_view>

namespace Halvo {

/// Dock shapes; the match activates the dock child named exactly like the value.
enum class DockShapes : std::int32_t {
    CircleDock = 0,
    SquareDock = 1,
    Longdock = 2,
    TriangleDock = 3
};

/// Power of a tap on the power control.
enum class Powers : std::int32_t {
    NullPower = 0,
    DestroyAttacker = 1,
    AccelerateAttacker = 2,
    SlowMotion = 3
};

/// Power of a hold on the power control.
enum class PowersHold : std::int32_t { NullPower = 0, FastMotion = 1 };

/// The enumeration name of a dock shape, e.g. "CircleDock".
std::string_view toString(DockShapes shape);
std::string_view toString(Powers power);
std::string_view toString(PowersHold power);

}  // namespace Halvo
