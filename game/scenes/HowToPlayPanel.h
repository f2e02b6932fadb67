#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The how-to-play overlay under `canvas` (hidden); returns the panel object the root shows
/// in its first frame and the menu's "how to play" button shows again. The panel covers the
/// whole canvas and carries the HowToPlay component: activating it opens the first page, its
/// close button hides it again. Build it after the rest of the canvas so that it draws on top.
/// Buttons: "HowToPlay/Previous", "HowToPlay/Next", "HowToPlay/Play", "HowToPlay/Close";
/// pages: "HowToPlay/Page1" onwards.
engine::GameObject* buildHowToPlayPanel(engine::Engine& e, engine::GameObject& canvas);

}  // namespace Halvo
