#pragma once

#include <cstdint>

namespace engine {

/// A seeded pseudo-random source (xoshiro128**): the same seed gives the same sequence on every
/// machine. The integer range excludes its maximum; the float range includes both ends.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 1) { reseed(seed); }

    void reseed(std::uint32_t seed);

    /// An integer in [min, max); returns min when max <= min.
    int range(int min, int max);
    /// A float in [min, max]; the ends may come in either order.
    float range(float min, float max);
    /// A float in [0, 1].
    float value01();
    std::uint32_t nextU32();

private:
    std::uint32_t s_[4];
};

}  // namespace engine
