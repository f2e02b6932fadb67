#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Which physics layers (0 to 31) touch each other. Symmetric; every pair collides at first.
class CollisionMatrix {
public:
    static constexpr int kLayerCount = 32;

    /// A matrix in which every pair of layers collides.
    CollisionMatrix() { masks_.fill(0xffffffffu); }

    /// True when layers `a` and `b` collide; layers outside 0..31 never do.
    bool collides(int a, int b) const {
        if (!valid(a) || !valid(b))
            return false;
        return (masks_[static_cast<std::size_t>(a)] >> b) & 1u;
    }
    /// Switches the pair (a, b) on or off, both ways. Returns false (and changes nothing) for a
    /// layer outside 0..31.
    bool set(int a, int b, bool collide);
    /// The layers that `layer` collides with, as a bit mask (0 for an invalid layer).
    std::uint32_t mask(int layer) const { return valid(layer) ? masks_[layer] : 0u; }

    /// True for a layer number 0 to 31.
    static constexpr bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    std::array<std::uint32_t, kLayerCount> masks_{};
};

}  // namespace engine
