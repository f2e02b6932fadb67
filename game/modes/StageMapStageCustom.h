#pragma once

namespace engine {
class GameObject;
}

namespace Halvo {

class StagesMapGenerator;

/// Decorates one stage piece of a stage map as it is built.
class StageMapStageCustom {
public:
    virtual ~StageMapStageCustom() = default;
    /// Adjusts `piece` (may be null), which shows stage `stage` of `generator`'s strip.
    virtual void Customize(StagesMapGenerator& generator, engine::GameObject* piece, int stage) = 0;
};

}  // namespace Halvo
