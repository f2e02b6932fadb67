#pragma once

#include <functional>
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
        tellLookChanged();
    }
    engine::Event<const std::string&> changed;

    /// The colour the text is drawn in; its alpha is the text's opacity.
    engine::Color color() const { return color_; }
    void setColor(engine::Color c) {
        if (c == color_)
            return;
        color_ = c;
        tellLookChanged();
    }
    /// Called after the text or its colour changed: the view that draws the field copies them
    /// then, so a text that stays as it is costs no frame anything.
    std::function<void()> lookChanged;

private:
    void tellLookChanged() const {
        if (lookChanged)
            lookChanged();
    }
    std::string text_;
    engine::Color color_ = engine::Color::white();
};

}  // namespace Halvo
