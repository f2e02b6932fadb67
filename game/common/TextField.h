#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// A line of text shown by the interface. The game writes it; the window layer draws it (and
/// listens to `changed`). Headless it simply holds the text.
class TextField : public engine::Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text == text_)
            return;
        text_ = std::move(text);
        changed.invoke(text_);
    }
    engine::Event<const std::string&> changed;

    /// The colour the text is drawn in; its alpha is the text's opacity.
    engine::Color color() const { return color_; }
    void setColor(engine::Color c) { color_ = c; }

private:
    std::string text_;
    engine::Color color_ = engine::Color::white();
};

}  // namespace Halvo
