#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Halvo {

/// Shows its items one at a time, each for `displayTime` game seconds, round and round from
/// the first one every time it is shown.
class AlternateDisplay : public engine::Component {
public:
    float displayTime = 2;
    std::vector<engine::GameObject*> displayItems;  // at least one
    std::size_t index = 0;

    /// Hides the current item and shows the next (the first after the last).
    void DisplayNext();

    void onEnable() override;
    void onDisable() override;

private:
    void show(std::size_t i, bool on);
    std::uint64_t scheduled_ = 0;
};

}  // namespace Halvo
