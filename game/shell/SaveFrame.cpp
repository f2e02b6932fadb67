#include "game/shell/SaveFrame.h"

#include "game/persistence/SaveManager.h"
#include "game/persistence/SaveNotices.h"

namespace Halvo {

void SaveFrame::lateUpdate() {
    SaveManager::AfterUpdate();
    SaveNotices::showDeviceNotices(engine());
}

}  // namespace Halvo
