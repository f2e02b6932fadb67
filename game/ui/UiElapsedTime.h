#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace Halvo {

/// Shows the whole minutes and seconds since the current scene was loaded, as "2:05".
class UiElapsedTime : public engine::Component {
public:
    engine::UiText* UiText = nullptr;  // the own text when not set

    /// The shown form of `seconds`: whole minutes, a colon and two digits of seconds.
    static std::string Format(double seconds);

    void awake() override;
    void update() override;
};

}  // namespace Halvo
