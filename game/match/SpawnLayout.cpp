/*
 * Computes where elements appear, keeping no state between calls. popPointSlots gives the slot
 * list, slotFor picks one from it by id or draws a random one, and spawnPosition turns the slot
 * into a point; the other two functions lay out the starting board.
 */
#include "game/match/SpawnLayout.h"

#include <cmath>

namespace Halvo::SpawnLayout {

std::optional<std::vector<int>> popPointSlots(int n, int w) {
    const int h = w / 2;  // integer halves round towards zero
    switch (n) {
        case 1:
            return std::vector<int>{0};
        case 2:
            return std::vector<int>{-w, w};
        case 3:
            return std::vector<int>{-w, 0, w};
        case 4:
            return std::vector<int>{-w, -h, h, w};
        case 5:
            return std::vector<int>{-w, -h, 0, h, w};
        default:
            return std::nullopt;
    }
}

int slotFor(const std::optional<std::vector<int>>& slots, int bubbleId, int popZoneWideness,
            engine::RandomSource& random) {
    if (slots && !slots->empty()) {
        const int count = static_cast<int>(slots->size());
        const int index = ((bubbleId % count) + count) % count;  // ids never go negative, but
                                                                 // an index must not either
        return (*slots)[static_cast<std::size_t>(index)];
    }
    return random.range(-popZoneWideness, popZoneWideness);
}

engine::Vec2 spawnPosition(int slot) {
    // Normalizing keeps the distance at 5 whatever the slot: slot 10 gives direction (1, 1) and
    // the point (3.54, 3.54), slot 0 gives (0, 5).
    return engine::Vec2{static_cast<float>(slot) / 10.0f, 1}.normalized() * 5.0f;
}

int elementsPerRing(float f) {
    // The limits are exclusive: exactly 0.6 already gives 11.
    if (f < 0.6f)
        return 12;
    if (f < 0.67f)
        return 11;
    if (f < 0.75f)
        return 10;
    if (f < 0.87f)
        return 9;
    if (f < 1.05f)
        return 8;
    if (f < 1.25f)
        return 7;
    return 6;
}

engine::Vec3 startingBoardPosition(int i, int perRing, float sizeFactor, engine::Vec3 centre) {
    // With 12 per ring, i = 0 lies at 30 degrees and i = 11 at 360, straight up.
    const float degrees = 360.0f / static_cast<float>(perRing) * static_cast<float>(i + 1);
    const float radius = 1.5f + 0.1f * sizeFactor * static_cast<float>(i);
    const float r = degrees * engine::kDeg2Rad;
    return centre + engine::Vec3{std::sin(r) * radius, std::cos(r) * radius, 0};
}

}  // namespace Halvo::SpawnLayout
