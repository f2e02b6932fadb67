#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/modes/StageMapBuilder.h"
#include "game/modes/StagesMapGenerator.h"
#include "game/modes/SunGenerator.h"

namespace modes_test {

constexpr float kFrame = 1.0f / 60.0f;

/// A 540 × 960 screen with a canvas and a panel stretched over it, in one engine of its own,
/// holding one stage map 480 × 120 (its strip 472 wide).
struct StageMapRig {
    StageMapRig() {
        e.input().setScreenSize({540, 960});
        engine::GameObject* canvas = e.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        panel = e.createObject("Panel", canvas);
        panel->addComponent<engine::RectTransform>()->stretch();
        e.addSystem(&render);
        map = Halvo::buildStageMap(e, *panel, {0, 0}, {480, 120});
    }
    ~StageMapRig() { e.removeSystem(&render); }

    /// Shows stage `stage` of the mode keyed `key`.
    void show(float key, int stage) {
        map->randomKey = key;
        map->currentStage = stage;
        map->Rebuild();
    }

    engine::Engine e;
    engine::RenderSystem render;
    engine::GameObject* panel = nullptr;
    Halvo::StagesMapGenerator* map = nullptr;
};

/// The stage number written on a piece ("" when it has none).
inline std::string numberOn(engine::GameObject& piece) {
    auto* sun = piece.getComponent<Halvo::SunGenerator>();
    return sun && sun->stageText ? sun->stageText->text : "";
}

}  // namespace modes_test
