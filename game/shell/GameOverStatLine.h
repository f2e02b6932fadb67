#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace Halvo {

class TrackableFloat;

/// One line of the game-over statistics: the statistic's description and its value in the
/// match just played (times in the short duration form, what a cumulative one added with a
/// "+").
class GameOverStatLine : public engine::Component {
public:
    engine::Handle<engine::UiText> label, value;

    void Fill(const TrackableFloat& statistic);
};

}  // namespace Halvo
