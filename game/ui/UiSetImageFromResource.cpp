/*
 * Finds its image in `awake` and loads the picture into it in `onEnable`.
 */
#include "game/ui/UiSetImageFromResource.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/ExtensionMethods.h"

namespace Halvo {

void UiSetImageFromResource::awake() {
    if (!image)
        image = gameObject().getComponent<engine::UiImage>();
}

void UiSetImageFromResource::onEnable() {
    // After a successful load, changing `filepath` has no effect until `hasBeenSet` is cleared.
    if (hasBeenSet || !image)
        return;
    hasBeenSet = ExtensionMethods::SetFromResourceBinary(*image, filepath, 100);
}

}  // namespace Halvo
