/*
 * Lays out a horizontal strip of stages around the current one, joined by links. Each rebuild
 * removes the old pieces, derives the slots from the container's width, places links and then
 * stages, and lets the background customiser run last. Pieces of both kinds go through place,
 * which lists them for the next removal. A changed stage or key shows only after another Rebuild.
 */
#include "game/modes/StagesMapGenerator.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/StageMapBackgroundCustom.h"
#include "game/modes/StageMapStageCustom.h"

namespace Halvo {

void StagesMapGenerator::onEnable() {
    Rebuild();
}

void StagesMapGenerator::removePieces() {
    for (auto& piece : entriesList) {
        if (!piece)
            continue;
        // A destroyed piece lives to the end of the frame: hidden now, it is never drawn or
        // tapped next to its replacement.
        piece->setActive(false);
        engine().destroy(piece.get());
    }
    entriesList.clear();
}

void StagesMapGenerator::Rebuild() {
    removePieces();
    engine::GameObject* container = containerWithMask.get();
    if (!container || !stageTemplate.valid())
        return;
    requiredSlots = stagesBefore + stagesAfter + 1;
    slots.assign(static_cast<std::size_t>(requiredSlots), engine::Vec2{});
    if (!containerRectTransform)
        containerRectTransform = container->getComponent<engine::RectTransform>();
    const float width = containerRectTransform ? containerRectTransform->rect().w : 0;
    containerSemiWidth = width * 0.5f;
    // Missing variants fall back to the basic piece, and the fallback stays stored for later
    // rebuilds.
    if (!completedStageTemplate.valid())
        completedStageTemplate = stageTemplate;
    if (!currentStageTemplate.valid())
        currentStageTemplate = stageTemplate;
    if (!completedLinkTemplate.valid())
        completedLinkTemplate = linkTemplate;

    // Half a slot as a share of the width. Five slots give 0.1, so at width 500 stage i is centred
    // at 100 × i - 200 and link i at 100 × i - 250, halfway between two stages.
    const float a = 1.0f / (2.0f * static_cast<float>(requiredSlots));
    // Links go first, so they come before the stages among the container's children.
    buildLinks(width, a);
    buildStages(width, a);
    if (backgroundCustom)
        backgroundCustom->Customize(*this);
}

engine::GameObject* StagesMapGenerator::place(const engine::Template& t, float x) {
    engine::GameObject* piece = engine().instantiate(t, containerWithMask.get());
    if (!piece)
        return nullptr;
    auto* rt = piece->getComponent<engine::RectTransform>();
    if (!rt)
        rt = piece->addComponent<engine::RectTransform>();
    rt->anchoredPosition = {x, 0};
    entriesList.emplace_back(piece);
    return piece;
}

void StagesMapGenerator::buildLinks(float width, float a) {
    if (!linkTemplate.valid())
        return;
    // One link more than there are slots: link i leads into slot i, and the last one leads out at
    // the right edge.
    for (int i = 0; i <= requiredSlots; ++i) {
        // No link leads into stage 1.
        if (i + currentStage - stagesBefore < 2)
            continue;
        // The link into the current stage, i == stagesBefore, still counts as travelled.
        const engine::Template& t = i <= stagesBefore ? linkTemplate : completedLinkTemplate;
        engine::GameObject* link = place(t, 2.0f * i * a * width - containerSemiWidth);
        if (auto* rt = link ? link->getComponent<engine::RectTransform>() : nullptr)
            rt->sizeDelta.x = 2.0f * a * width;
    }
}

void StagesMapGenerator::buildStages(float width, float a) {
    for (int i = 0; i < requiredSlots; ++i) {
        const int stage = i + currentStage - stagesBefore;
        // At stage 1 with two stages before it, slots 0 and 1 would show -1 and 0; they stay
        // empty, and the current stage keeps its place in the strip.
        if (stage < 1)
            continue;
        // With current stage 7 and two before it, slots 0 and 1 show 5 and 6 as beaten, slot 2
        // shows 7, and the rest lie ahead.
        const engine::Template& t = i < stagesBefore    ? completedStageTemplate
                                    : i == stagesBefore ? currentStageTemplate
                                                        : stageTemplate;
        const float x = (2.0f * i + 1.0f) * a * width - containerSemiWidth;
        engine::GameObject* piece = place(t, x);
        slots[static_cast<std::size_t>(i)] = {x, 0};
        // The piece is null when it could not be instantiated, so a customiser has to accept that.
        if (stageCustom)
            stageCustom->Customize(*this, piece, stage);
    }
}

}  // namespace Halvo
