#pragma once

#include <cstdint>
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

/// Draws the game's TextField of its object: it copies the text and the colour into the
/// interface text (UiText) or the world text (TextMesh) of the same object after its first
/// update and whenever they change; an unchanged text costs no frame anything.
class TextFieldView : public engine::Component {
public:
    void lateUpdate() override;
    /// How many times any view's frame hook ran (for tests that count a frame's work).
    static std::uint64_t FrameCalls() { return frameCalls_; }

private:
    void findParts();
    void refresh();
    bool found_ = false;
    bool written_ = false;
    engine::Handle<TextField> field_;
    engine::Handle<engine::UiText> ui_;
    engine::Handle<engine::TextMesh> world_;
    std::string shownText_;
    engine::Color shownColor_;
    static inline std::uint64_t frameCalls_ = 0;
};

}  // namespace Halvo
