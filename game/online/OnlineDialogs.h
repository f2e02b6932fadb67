#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Builds the dialogs of the online services that live for the whole run (the rating dialog,
/// hidden until the root opens it) under one object "OnlineDialogs" that survives scene
/// loads. The front-ends call it once after creating the root; it returns that object. The
/// consent notice is part of the menu scene (BuildGdprConsent), since it covers the screen
/// from the first frame.
engine::GameObject* BuildOnlineDialogs(engine::Engine& engine);

}  // namespace Halvo
