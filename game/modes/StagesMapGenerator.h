#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class GameObject;
class RectTransform;
class UiImage;
}  // namespace engine

namespace Halvo {

class StageMapBackgroundCustom;
class StageMapStageCustom;

/// A short horizontal strip of the stages around the next one to play: beaten stages on the
/// left, the current one, the stages to come, and the links between them. The strip is built
/// from nothing each time the component becomes active or Rebuild runs.
class StagesMapGenerator : public engine::Component {
public:
    int currentStage = 1;
    int stagesBefore = 2;
    int stagesAfter = 1;
    /// The mode's look seed (its enumeration value).
    float randomKey = 0;
    /// Parent of every piece.
    engine::Handle<engine::GameObject> containerWithMask;
    /// The strip's rectangle; without one, that of containerWithMask.
    engine::Handle<engine::RectTransform> containerRectTransform;
    engine::Template stageTemplate;
    /// Default to stageTemplate.
    engine::Template completedStageTemplate;
    engine::Template currentStageTemplate;
    /// Links into beaten stages and the current one.
    engine::Template linkTemplate;
    /// Links into the stages to come; defaults to linkTemplate.
    engine::Template completedLinkTemplate;
    std::shared_ptr<StageMapBackgroundCustom> backgroundCustom;
    engine::Handle<engine::UiImage> backgroundImage;
    std::shared_ptr<StageMapStageCustom> stageCustom;

    int requiredSlots = 0;
    /// The anchored position of each slot's stage, from left to right.
    std::vector<engine::Vec2> slots;
    float containerSemiWidth = 0;
    /// Every piece of the current build.
    std::vector<engine::Handle<engine::GameObject>> entriesList;

    /// Builds the strip.
    void onEnable() override;
    /// Removes the pieces of the last build and builds the strip anew for currentStage. Does
    /// nothing without a container or a stage template.
    void Rebuild();

private:
    void removePieces();
    engine::GameObject* place(const engine::Template& t, float x);
    void buildLinks(float width, float a);
    void buildStages(float width, float a);
};

}  // namespace Halvo
