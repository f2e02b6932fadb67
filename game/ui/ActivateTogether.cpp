#include "game/ui/ActivateTogether.h"

namespace Halvo {

void ActivateTogether::onEnable() {
    for (const auto& o : objects) {
        if (o && !o->activeSelf())
            o->setActive(true);
    }
}

}  // namespace Halvo
