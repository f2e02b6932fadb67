/*
 * Seeds the sun of one stage piece from the mode key and stage number, generates it, and then
 * corrects and fills in its number.
 */
#include "game/modes/StageMap_SunByLevel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiText.h"
#include "game/modes/StagesMapGenerator.h"
#include "game/modes/SunGenerator.h"

namespace Halvo {

void StageMap_SunByLevel::Customize(StagesMapGenerator& generator, engine::GameObject* piece,
                                    int stage) {
    if (!piece)
        return;
    auto* sun = piece->getComponentInChildren<SunGenerator>(true);
    if (!sun)
        return;
    sun->seed1 = generator.randomKey;
    sun->seed2 = static_cast<float>(stage);
    sun->Generate();
    engine::UiText* text = sun->stageText.get();
    if (!text)
        return;
    engine::GameObject* holder = text->gameObject().parent();
    const float sunScale = sun->transform().localScale().y;
    // Read after Generate, which may change the scale: a sun at 0.8 gives its holder 1.25. The
    // factor multiplies the holder's present scale, so a freshly built piece is expected.
    if (holder && sunScale != 0)
        holder->transform().setLocalScale(holder->transform().localScale() * (1 / sunScale));
    text->text = std::to_string(stage);
}

}  // namespace Halvo
