#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace Halvo {

/// Writes the application's version into a text when created: `stringFormat` with the
/// version text in place of "{0}".
class SetTextWithVersionNumber : public engine::Component {
public:
    engine::UiText* text = nullptr;  // the own text when not set
    std::string stringFormat = "{0}";

    void awake() override;
};

}  // namespace Halvo
