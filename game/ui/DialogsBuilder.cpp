/*
 * Assembles the confirm dialog and the message banner on one root object. The components are added
 * first, because the widget builders write their links into them.
 */
#include "game/ui/DialogsBuilder.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/DialogNames.h"
#include "game/ui/DialogsLayout.h"
#include "game/ui/MessageAlert.h"

namespace Halvo {
namespace {

// Above the match's interface and every menu.
constexpr int kDialogsSortingOrder = 1000;

// With a canvas given, the root stretches inside it; with null, it becomes a canvas of its own at
// order 1000. ConfirmBox keeps its topmost parent across scene loads, so a given canvas is kept
// too.
engine::GameObject* makeRoot(engine::Engine& e, engine::GameObject* canvas) {
    engine::GameObject* root = e.createObject(DialogNames::Root, canvas);
    if (canvas) {
        root->addComponent<engine::RectTransform>()->stretch();
    } else {
        root->addComponent<engine::Canvas>()->sortingOrder = kDialogsSortingOrder;
    }
    return root;
}

}  // namespace

Dialogs buildDialogs(engine::Engine& e, engine::GameObject* canvas) {
    Dialogs out;
    // The components wake once every link is in place.
    e.beginConstruction();
    out.root = makeRoot(e, canvas);
    out.confirmBox = out.root->addComponent<ConfirmBox>();
    out.messageAlert = out.root->addComponent<MessageAlert>();
    buildConfirmBoxWidgets(e, out.root, *out.confirmBox);
    buildMessageAlertWidgets(e, out.root, *out.messageAlert);
    e.endConstruction();
    return out;
}

}  // namespace Halvo
