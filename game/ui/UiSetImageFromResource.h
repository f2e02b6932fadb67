#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

namespace Halvo {

/// Loads a picture file of the game's resource folder into an image the first time it is
/// shown (100 pixels to a unit); a failed load is tried again at the next showing.
class UiSetImageFromResource : public engine::Component {
public:
    engine::UiImage* image = nullptr;  // the own image when not set
    std::string filepath;              // under the resource folder
    bool hasBeenSet = false;

    void awake() override;
    void onEnable() override;
};

}  // namespace Halvo
