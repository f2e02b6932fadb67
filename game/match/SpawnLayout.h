#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Halvo {

/// Where elements come from: the spawn slots, the spawn point of a slot and the spiral of the
/// starting board. Plain functions; the match decides what and when it spawns.
namespace SpawnLayout {

/// The spawn slots for `numberOfPopPoint` points spread over `popZoneWideness` (halves round
/// towards zero): 1 → {0}; 2 → {−w, w}; 3 → {−w, 0, w}; 4 → {−w, −w/2, w/2, w};
/// 5 → {−w, −w/2, 0, w/2, w}; any other count → none (random positions).
std::optional<std::vector<int>> popPointSlots(int numberOfPopPoint, int popZoneWideness);

/// The slot of the next element: the slots in turn by `bubbleId` (id mod slot count), or, with
/// no slots, a random whole number from −popZoneWideness to popZoneWideness − 1.
int slotFor(const std::optional<std::vector<int>>& slots, int bubbleId, int popZoneWideness,
            engine::RandomSource& random);

/// The spawn point of slot `s`: 5 units from the origin along (s ÷ 10, 1), above the dock.
engine::Vec2 spawnPosition(int slot);

/// Elements per ring of the starting board for a size factor (12 below 0.6 ... 6 from 1.25).
int elementsPerRing(float bubbleBaseSizeFactor);

/// Position of starting element `i`: a spiral clockwise from straight up around `centre`,
/// 360 ÷ perRing × (i + 1) degrees round, 1.5 + 0.1 × sizeFactor × i from the centre.
engine::Vec3 startingBoardPosition(int i, int perRing, float bubbleBaseSizeFactor,
                                   engine::Vec3 centre);

}  // namespace SpawnLayout
}  // namespace Halvo
