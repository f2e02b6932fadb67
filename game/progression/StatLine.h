#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace Halvo {

class TrackableFloat;

/// One line of the game-over statistics: the statistic's description with its value in the
/// match just played, today and overall.
class StatLine : public engine::Component {
public:
    engine::Handle<engine::UiText> title, currentStat, todayStat, todayLabel, overallStat,
        overalLabel;

    void SetFromTrackableFloat(const TrackableFloat& trackableFloat);
};

}  // namespace Halvo
