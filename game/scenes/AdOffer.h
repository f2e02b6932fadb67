#pragma once

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class AdForIapMoney;

/// The stars-for-an-advertisement offer as one row of `width` canvas units, 64 high, named
/// "AdOffer": the watch button ("AdOffer/Watch") with the stars it pays, or, until enough
/// games were played for the next one, a gauge of the way there ("AdOffer/Progress").
AdForIapMoney* buildAdOffer(engine::Engine& e, engine::GameObject* parent, engine::Vec2 anchor,
                            engine::Vec2 pos, float width);

}  // namespace Halvo
