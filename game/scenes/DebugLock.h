#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The code lock over `panel` when the configuration holds one (debug.lockSalt and
/// debug.lockHash): a keypad, the typed code and Unlock, covering the whole panel. Without a
/// configured lock nothing is made and the panel opens directly. Returns the lock, or null.
engine::GameObject* buildDebugLock(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
