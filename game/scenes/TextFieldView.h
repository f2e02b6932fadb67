#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class TextMesh;
class UiText;
}  // namespace engine

namespace Halvo {

class TextField;

/// Draws the game's TextField of its object: after every update it copies the text and the
/// colour into the interface text (UiText) or the world text (TextMesh) of the same object,
/// when they changed; an unchanged text costs a comparison, nothing more.
class TextFieldView : public engine::Component {
public:
    void lateUpdate() override;

private:
    void findParts();
    bool found_ = false;
    bool written_ = false;
    engine::Handle<TextField> field_;
    engine::Handle<engine::UiText> ui_;
    engine::Handle<engine::TextMesh> world_;
    std::string shownText_;
    engine::Color shownColor_;
};

}  // namespace Halvo
