/*
 * Assembles a stage map in code: a coloured panel, a masked strip inside it, and a generator on
 * the panel's object that fills the strip. The generator gets its piece templates and its two
 * customisers here, and it builds its first strip when the object is switched on at the end.
 */
#include "game/modes/StageMapBuilder.h"

#include <memory>

#include "engine/render/ColorHsv.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/modes/StageMapTemplates.h"
#include "game/modes/StageMap_HueByLevel.h"
#include "game/modes/StageMap_SunByLevel.h"
#include "game/modes/StagesMapGenerator.h"
#include "game/ui/Widgets.h"

namespace Halvo {

StagesMapGenerator* buildStageMap(engine::Engine& e, engine::GameObject& parent, engine::Vec2 pos,
                                  engine::Vec2 size) {
    auto* root = Widgets::element(e, &parent, "StageMap", {0.5f, 0.5f}, pos, size);
    // Kept inactive while it is put together: enabling the generator rebuilds the strip, which
    // needs the container and templates set below.
    root->gameObject().setActive(false);
    // A deep, moderately saturated tone: the hue customiser turns it, the texts stay readable.
    engine::UiImage* background =
        Widgets::image(root, "panel", engine::ColorHsv{0.6f, 0.55f, 0.32f}.toRgb());
    // Presses pass through the panel to whatever lies behind it.
    background->raycastTarget = false;
    auto* strip = Widgets::fill(e, &root->gameObject(), "StageMap/Strip", 4);
    // The outermost links are centred on the strip's edges, so the mask cuts off their outer
    // halves.
    strip->gameObject().addComponent<engine::RectMask>();

    auto* map = root->gameObject().addComponent<StagesMapGenerator>();
    map->containerWithMask = &strip->gameObject();
    map->containerRectTransform = strip;
    map->stageTemplate = StageMapTemplates::stage();
    map->completedStageTemplate = StageMapTemplates::beatenStage();
    map->currentStageTemplate = StageMapTemplates::currentStage();
    map->linkTemplate = StageMapTemplates::link();
    map->completedLinkTemplate = StageMapTemplates::linkAhead();
    map->backgroundImage = background;
    map->backgroundCustom = std::make_shared<StageMap_HueByLevel>();
    map->stageCustom = std::make_shared<StageMap_SunByLevel>();
    // Enables the generator, whose onEnable now finds every field filled.
    root->gameObject().setActive(true);
    return map;
}

}  // namespace Halvo
