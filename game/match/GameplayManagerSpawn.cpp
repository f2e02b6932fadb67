// Spawning: elements on the tempo's ticks, the starting board and the spawn slots.
#include <cmath>

#include "engine/scene/Engine.h"
#include "game/match/BubbleRendererOnVisible.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/shell/GameManager.h"

namespace Halvo {

// Slots lie symmetrically around 0, from -w to w. For n = 5 and w = 15 the half is 7, giving -15,
// -7, 0, 7, 15. Any n outside 1 to 5 has no pattern and returns nullopt.
std::optional<std::vector<int>> GameplayManager::buildPopPointSlots(int n, int w) {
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

void GameplayManager::SpwanAttacker() {
    int s = 0;
    if (popPointSlots && !popPointSlots->empty()) {
        const int count = static_cast<int>(popPointSlots->size());
        // The id counter picks the slot in turn: a counter of 7 with 3 slots takes index 1. The
        // emptiness check above keeps the modulo from dividing by zero.
        s = (*popPointSlots)[static_cast<std::size_t>(bubble::bubbleIdAutoIncrement % count)];
    } else {
        const int w = Parameters::I().popZoneWideness;
        s = engine().random().range(-w, w);
    }
    // The slot is a sideways lean in tenths against 1 upwards, stretched to length 5. Slot 0 gives
    // (0, 5), slot 10 about (3.5, 3.5). The fixed 1 keeps the vector from being zero, so it can be
    // normalised.
    const engine::Vec2 dir = engine::Vec2{static_cast<float>(s) / 10.0f, 1}.normalized() * 5;
    SpwanAttackerAt({dir, 0});
    scoreAdd(Parameters::I().scoreForEachBubblePop);
}

// Creates one element and sends it at the target. Returns null when nothing was created; an object
// without a bubble component is returned but neither registered nor counted.
engine::GameObject* GameplayManager::SpwanAttackerAt(engine::Vec3 position) {
    position.z = 0;
    engine::GameObject* made = engine().instantiate(attackerTemplate, position, 0);
    if (!made)
        return nullptr;
    attacker = made;
    auto* b = made->getComponent<bubble>();
    if (!b)
        return made;
    b->Randommize();
    const float factor = partners.speedFactor ? partners.speedFactor() : 1.0f;
    // Scaled before Attack, which is given the resulting speed; without a partner the factor is 1.
    b->initialSpeed = b->initialSpeed * factor;
    b->Attack(attackerTarget.get(), b->initialSpeed);
    // Files the element under its current colour class and id, so both must be settled by now.
    registerGroup(*b);
    ++NbAttackerCurrent;
    if (gameManager) {
        if (gameManager->Stat_ElementsOnBoardAtOnce)
            gameManager->Stat_ElementsOnBoardAtOnce->Input(static_cast<float>(NbAttackerCurrent));
        if (gameManager->Stat_ElementsPlayed)
            gameManager->Stat_ElementsPlayed->Add(1);
    }
    traceMatchEvent("spawn", {{"id", b->id}, {"color", b->colorClass}, {"value", b->innerValue}});
    return made;
}

void GameplayManager::populateDock(int quantity) {
    // The fallback of 8 also keeps the angle from being divided by zero.
    const float perRing =
        static_cast<float>(elementsNbForInitialRing > 0 ? elementsNbForInitialRing : 8);
    const float size = Parameters::I().bubbleBaseSizeFactor;
    const engine::Vec3 centre = Rotator ? Rotator->transform().position() : engine::Vec3{};
    for (int i = 0; i < quantity; ++i) {
        const float angle =
            360.0f / perRing * static_cast<float>(i + 1) * 3.14159265358979f / 180.0f;
        const float radius = 1.5f + 0.1f * size * static_cast<float>(i);
        const engine::Vec3 at =
            centre + engine::Vec3{std::sin(angle) * radius, std::cos(angle) * radius, 0};
        // Goes past SpwanAttacker, so starting elements earn no points for appearing.
        engine::GameObject* made = SpwanAttackerAt(at);
        if (!made)
            continue;
        // Starting elements never move the preview on.
        if (auto* hook = made->getComponentInChildren<BubbleRendererOnVisible>(true)) {
            hook->hasBecameVisible = true;  // it is only destroyed at the end of the frame
            engine().destroy(hook);
        }
    }
}

// A preview quantity of 0 turns the refresh off.
void GameplayManager::refreshBubblesPreview() {
    if (Parameters::I().PreviewBubblesQuantity != 0 && partners.previewRefresh)
        partners.previewRefresh();
}

}  // namespace Halvo
