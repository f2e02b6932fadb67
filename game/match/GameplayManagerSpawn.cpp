// Spawning: elements on the tempo's ticks, the starting board and the spawn slots.
#include "engine/scene/Engine.h"
#include "game/match/BubbleRendererOnVisible.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/PreviewNextBubble.h"
#include "game/match/SpawnLayout.h"
#include "game/match/bubble.h"
#include "game/shell/MatchRoot.h"

namespace Halvo {

void GameplayManager::SpwanAttacker() {
    const int s = SpawnLayout::slotFor(popPointSlots, bubble::bubbleIdAutoIncrement,
                                       Parameters::I().popZoneWideness, engine().random());
    SpwanAttackerAt(engine::Vec3{SpawnLayout::spawnPosition(s), 0});
    scoreAdd(Parameters::I().scoreForEachBubblePop);
}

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
    const float factor = frequencyManager ? frequencyManager->speedFactor : 1.0f;
    b->initialSpeed = b->initialSpeed * factor;
    b->Attack(attackerTarget.get(), b->initialSpeed);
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
    const auto& p = Parameters::I();
    const engine::Vec3 centre = Rotator ? Rotator->transform().position() : engine::Vec3{};
    for (int i = 0; i < quantity; ++i) {
        const engine::Vec3 at = SpawnLayout::startingBoardPosition(i, elementsNbForInitialRing,
                                                                   p.bubbleBaseSizeFactor, centre);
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

void GameplayManager::refreshBubblesPreview() {
    if (Parameters::I().PreviewBubblesQuantity != 0 && nextBubble)
        nextBubble->Refresh();
}

}  // namespace Halvo
