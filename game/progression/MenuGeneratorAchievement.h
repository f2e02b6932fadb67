#pragma once

#include "engine/scene/Template.h"
#include "game/ui/ScrollViewGenerator.h"

namespace Halvo {

/// The achievements list: every achievement ordered by rank (first ranks first, catalogue
/// order within a rank), the first eleven 0.1 s apart and the others one a frame.
class MenuGeneratorAchievement : public ScrollViewGenerator {
public:
    engine::Template achievementEntryTemplate;  // carries an AchievementEntry

    /// Creates the lines at their pace.
    engine::Routine ProgressiveInstantiate() override;
};

}  // namespace Halvo
