#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class ConfirmBox;
class MessageAlert;

// The widgets of the two message surfaces, in canvas units of a 540 × 960 reference canvas.
// Buttons are 84 units tall: 56 density-independent pixels on a phone that shows the
// reference width as 360 of them.

/// The dialog under `parent`, closed, with every link of `box` set.
void buildConfirmBoxWidgets(engine::Engine& e, engine::GameObject* parent, ConfirmBox& box);
/// The banner under `parent`, hidden, with every link of `alert` set and its animation.
void buildMessageAlertWidgets(engine::Engine& e, engine::GameObject* parent, MessageAlert& alert);

}  // namespace Halvo
