/*
 * Switches a layer pair in both layers' masks, which keeps the matrix symmetric.
 */
#include "engine/physics/CollisionMatrix.h"

namespace engine {

bool CollisionMatrix::set(int a, int b, bool collide) {
    if (!valid(a) || !valid(b))
        return false;
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    auto& ma = masks_[static_cast<std::size_t>(a)];
    auto& mb = masks_[static_cast<std::size_t>(b)];
    // set(1, 3, false) clears bit 3 of masks_[1] and bit 1 of masks_[3].
    if (collide) {
        ma |= bitB;
        mb |= bitA;
    } else {
        ma &= ~bitB;
        mb &= ~bitA;
    }
    return true;
}

}  // namespace engine
