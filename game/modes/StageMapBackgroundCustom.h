#pragma once

namespace Halvo {

class StagesMapGenerator;

/// Decorates the background of a stage map once its strip is built.
class StageMapBackgroundCustom {
public:
    virtual ~StageMapBackgroundCustom() = default;
    /// Adjusts `generator`'s background for its mode and current stage.
    virtual void Customize(StagesMapGenerator& generator) = 0;
};

}  // namespace Halvo
