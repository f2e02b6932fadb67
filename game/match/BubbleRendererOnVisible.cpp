/*
 * The flag is set even when no GameplayManager exists, so a first appearance without one is not
 * retried.
 */
#include "game/match/BubbleRendererOnVisible.h"

#include "game/match/GameplayManager.h"

namespace Halvo {

void BubbleRendererOnVisible::onBecameVisible() {
    if (hasBecameVisible)
        return;
    hasBecameVisible = true;
    if (auto* gm = GameplayManager::instance)
        gm->refreshBubblesPreview();
}

}  // namespace Halvo
