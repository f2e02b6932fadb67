#pragma once

#include "engine/scene/Template.h"
#include "game/ui/ScrollViewGenerator.h"

namespace Halvo {

/// The rewards list: the rewards revealed at the player's level, grouped by series (a
/// separator between series, the first rank in full and the next ranks compact), then a
/// separator and a "more to come" line while some rewards are still hidden. Listing a free
/// reward takes it; the whole build saves once at its end.
class MenuGeneratorReward : public ScrollViewGenerator {
public:
    engine::Template rewardEntryTemplate;      // carries a MenuRewardButton
    engine::Template rewardNextEntryTemplate;  // the same, compact, for ranks above 1
    engine::Template separatorTemplate;
    engine::Template moreMessageTemplate;  // optional
    int NbOfFirstItemForSmooth = 8;        // entries that fade in, 0.1 s apart

    /// Creates the lines, one a frame after the smooth first ones.
    engine::Routine ProgressiveInstantiate() override;
    /// Destroys the lines and forgets their buttons.
    void Empty() override;
    void onDisable() override;

private:
    bool building_ = false;
    void finish();
};

}  // namespace Halvo
