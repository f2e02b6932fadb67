/*
 * Passes each late update on to the save manager's static step.
 */
#include "game/shell/SaveFrame.h"

#include "game/persistence/SaveManager.h"

namespace Halvo {

void SaveFrame::lateUpdate() {
    SaveManager::AfterUpdate();
}

}  // namespace Halvo
