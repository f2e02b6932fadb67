#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class ConfirmBox;
class MessageAlert;

/// What buildDialogs made. The pointers live as long as the objects: the whole run for the
/// first dialogs built, since they survive scene loads.
struct Dialogs {
    engine::GameObject* root = nullptr;
    ConfirmBox* confirmBox = nullptr;
    MessageAlert* messageAlert = nullptr;
};

/// Builds the modal dialog (ConfirmBox) and the alert banner (MessageAlert) on an object named
/// "Dialogs": under `canvas` when given (an object holding an engine::Canvas), otherwise as a
/// new root with its own canvas drawn over every other interface. The dialog keeps its root
/// alive across scene loads. Widget names are in DialogNames. Build it once for the run: a
/// second build finds the dialogs taken and destroys its own object.
Dialogs buildDialogs(engine::Engine& engine, engine::GameObject* canvas = nullptr);

}  // namespace Halvo
