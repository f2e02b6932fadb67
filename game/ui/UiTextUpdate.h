#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace Halvo {

/// Writes numbers into a text, bound to the value-changed events of controls such as sliders.
class UiTextUpdate : public engine::Component {
public:
    engine::UiText* text = nullptr;  // the own text when not set

    /// Writes the value in its shortest decimal form ("0.5", "3").
    void SetTextFromFloat(float value);
    /// Writes the whole number.
    void SetTextFromFloat(int value);

    void awake() override;
};

}  // namespace Halvo
