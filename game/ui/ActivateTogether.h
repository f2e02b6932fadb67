#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Halvo {

/// Shows its objects each time its own object is shown (objects already shown stay as they
/// are): a pulse that also sends a star flying, for example.
class ActivateTogether : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> objects;

    void onEnable() override;
};

}  // namespace Halvo
