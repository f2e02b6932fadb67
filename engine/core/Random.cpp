#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// splitmix32 spreads a small seed over the whole state.
std::uint32_t splitmix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void RandomSource::reseed(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& s : s_)
        s = splitmix(x);
}

std::uint32_t RandomSource::nextU32() {
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int RandomSource::range(int min, int max) {
    if (max <= min)
        return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto the span without a modulo's bias towards low values.
    const std::uint64_t pick = (static_cast<std::uint64_t>(nextU32()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

float RandomSource::value01() {
    // 24 bits give every float step in [0, 1]; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float RandomSource::range(float min, float max) {
    return min + (max - min) * value01();
}

}  // namespace engine
