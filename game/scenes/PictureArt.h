#pragma once

#include "engine/render/Image.h"
#include "game/modes/GameModesEnum.h"

namespace Halvo {

/// How the game paints its own pictures, in full colour on a transparent square of `px`
/// pixels. A mode's icon shows its family (the plain dock, the eight, the held turn, the storm
/// of small elements, the lesson's tap, the benchmark's stopwatch) and, in its corner, whether
/// it is climbed in stages or played for a best score.
engine::Image paintModeIcon(GameModesEnum mode, bool staged, int px);

/// An achievement's medal: its rim in the colour of its rank (bronze, silver, gold, ...),
/// one pip per rank when its series has several, and at its centre the statistic it counts.
/// `series` is the achievement's id; an unknown series shows a star.
engine::Image paintAchievementPicture(int series, int rank, int ranksInSeries, int px);

}  // namespace Halvo
