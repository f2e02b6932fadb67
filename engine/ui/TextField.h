#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiText;

/// A one-line text entry. A press released over it gives it the focus (the canvas keeps one
/// focused field and takes the focus away on a press elsewhere); while focused it takes the
/// text typed on the keyboard, a backspace removes the last character (a whole UTF-8
/// sequence), and Enter submits. Its `textComponent` shows the text with a caret while
/// focused, or the placeholder while empty.
class TextField : public Selectable {
public:
    /// Where the text is shown (may be null); its colour is kept for the text and dimmed for
    /// the placeholder.
    UiText* textComponent = nullptr;
    /// Shown while the field is empty and not focused.
    std::string placeholder;
    /// The longest text, in characters (code points); typing past it is ignored.
    int maxLength = 200;
    /// Told the new text after each change.
    Event<const std::string&> onValueChanged;
    /// Told the text when Enter is pressed.
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to maxLength) and shows it; tells onValueChanged when it changed.
    void setText(const std::string& text);
    bool focused() const { return focused_; }

    /// The canvas gives or takes the focus.
    void setFocused(bool on);
    /// Applies this frame's typing: text, "\b" (backspace) or "\n" (Enter) entries in order.
    void type(const std::string& entry);

    void pointerUp(Vec2 canvasPoint, bool inside) override;
    void start() override { refresh(); }
    void update() override;

private:
    void refresh();
    std::string text_;
    bool focused_ = false;
    float caretClock_ = 0;
};

}  // namespace engine
