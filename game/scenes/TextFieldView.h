#pragma once

#include "engine/scene/Component.h"

namespace Halvo {

/// Draws the game's TextField of its object: after every update it copies the text and the
/// colour into the interface text (UiText) or the world text (TextMesh) of the same object.
class TextFieldView : public engine::Component {
public:
    void lateUpdate() override;
};

}  // namespace Halvo
