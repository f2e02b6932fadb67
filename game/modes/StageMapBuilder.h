#pragma once

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class StagesMapGenerator;

/// A stage strip in `parent` at `pos` (canvas units, from the parent's centre) of `size`; returns
/// its generator. The strip is built for stage 1 of key 0 until the caller sets its stage and
/// key and rebuilds it.
StagesMapGenerator* buildStageMap(engine::Engine& e, engine::GameObject& parent, engine::Vec2 pos,
                                  engine::Vec2 size);

}  // namespace Halvo
