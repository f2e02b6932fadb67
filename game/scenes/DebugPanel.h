#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The hidden debug panel under `canvas` (hidden) and the hidden control that opens it.
/// The panel covers the whole 540 x 960 canvas; when the configuration holds a lock, a code
/// lock covers the panel until the right code is typed. The frame-rate display is made too
/// (once for the run). Names of every control: game/ui/DebugNames.h.
engine::GameObject* buildDebugPanel(engine::Engine& e, engine::GameObject& canvas,
                                    engine::GameObject& hiddenControlParent);

}  // namespace Halvo
