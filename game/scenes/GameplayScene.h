#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

namespace engine {
class Engine;
}

namespace Halvo {

/// The palette of the colour classes, in class order.
const std::vector<engine::Color>& bubblePalette();

/// The element template: body, circle collider on layer 10, sprite, the three rings, value
/// text, beacon and trail.
engine::Template makeBubbleTemplate();

/// The floating-score template: the number and its shadow.
engine::Template makeScoreFloatingTemplate();

class GameplayManager;
/// The tempo generator, combo meter, chain message, beat, tempo text, floating scores, ring
/// halo, dock control and power control, each joined to `gm`.
void buildMatchComponents(engine::Engine& e, GameplayManager& gm);

/// The match's mood, joined to `gm`'s intensities and dock control: glows for lives, goal,
/// touch and combo, the last-life warning, the dock's touch mark and the finger marker.
void buildMatchFeel(engine::Engine& e, GameplayManager& gm);

/// Builds the match scene into `e`: the match controller with its displays and countdowns, the
/// rotator holding the dock and its four shapes, the play zone, the aim point, the template and
/// the match interface.
void buildGameplayScene(engine::Engine& e);

/// Registers the scene "gameplay" with the engine.
void registerGameplayScene(engine::Engine& e);

}  // namespace Halvo
