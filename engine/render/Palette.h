#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// The colours of the game's look: a dark night-blue background and six element colours picked
/// to stay apart from each other and from the background (and under a white number with a dark
/// outline, each still reads).
class Palette {
public:
    static constexpr Color background() { return hex(0x0E1424); }
    static constexpr Color backgroundLight() { return hex(0x1C2640); }
    static constexpr Color dock() { return hex(0xC9D3E8); }
    /// Buttons on panels: lighter than the panel so they read as pressable.
    static constexpr Color button() { return hex(0x3A4C82); }
    static constexpr Color text() { return hex(0xF4F6FB); }
    static constexpr Color textOutline() { return hex(0x10131C); }
    static constexpr Color accent() { return hex(0xFFD166); }
    static constexpr Color danger() { return hex(0xFF4D5E); }

    /// The element colours in a fixed order: red, yellow, green, blue, purple, pink.
    static constexpr std::array<Color, 6> elements() {
        return {hex(0xFF5C6C), hex(0xFFC83D), hex(0x3CD68E),
                hex(0x4AA3FF), hex(0xB47CFF), hex(0xFF7AD9)};
    }

    /// A colour from 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
};

}  // namespace engine
