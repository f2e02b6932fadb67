#include "game/ui/ListIcon.h"

#include "engine/ui/UiImage.h"
#include "game/services/ResourceLoader.h"

namespace Halvo {

bool ListIcon::setIfPresent(engine::UiImage& image, const std::string& name) {
    if (name.empty() || !ResourceLoader::HasPicture(name))
        return false;
    image.sprite = name;  // the device's pictures are drawn under their own names
    return true;
}

}  // namespace Halvo
