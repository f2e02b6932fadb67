#pragma once

#include "engine/scene/Template.h"

namespace Halvo {

/// The pieces of the game's stage map, in canvas units. A stage is a sun of three layers (a
/// soft corona, turning rays and a disc) with its number: a beaten stage carries a check mark, the
/// current one is larger with a ring around it, a stage to come is dimmed.
struct StageMapTemplates {
    /// Object names of the pieces.
    static constexpr const char* Stage = "StageMap/Stage";
    static constexpr const char* BeatenStage = "StageMap/BeatenStage";
    static constexpr const char* CurrentStage = "StageMap/CurrentStage";
    static constexpr const char* Link = "StageMap/Link";
    static constexpr const char* LinkAhead = "StageMap/LinkAhead";

    /// A stage to come.
    static engine::Template stage();
    static engine::Template beatenStage();
    static engine::Template currentStage();
    /// A link into a beaten or the current stage: the road travelled.
    static engine::Template link();
    /// A link into a stage to come.
    static engine::Template linkAhead();
};

}  // namespace Halvo
