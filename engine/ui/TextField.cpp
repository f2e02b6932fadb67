#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int codePoints(const std::string& s) {
    int n = 0;
    for (char c : s)
        n += continuationByte(c) ? 0 : 1;
    return n;
}

// The first `count` code points of `s`.
std::string firstCodePoints(const std::string& s, int count) {
    std::size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        if (!continuationByte(s[i]) && seen++ == count)
            break;
    }
    return s.substr(0, i);
}

// Typed text never carries the interface's rich-text tags or control characters.
std::string shownSafely(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "\xE2\x80\xB9";  // a single angle quotation mark, which opens no tag
        else if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out;
}

}  // namespace

void TextField::setText(const std::string& text) {
    std::string cut = firstCodePoints(text, maxLength);
    if (cut == text_)
        return;
    text_ = std::move(cut);
    refresh();
    onValueChanged.invoke(text_);
}

void TextField::setFocused(bool on) {
    if (focused_ == on)
        return;
    focused_ = on;
    caretClock_ = 0;
    refresh();
}

void TextField::type(const std::string& entry) {
    if (!focused_ || !interactable)
        return;
    if (entry == "\n") {
        onSubmit.invoke(text_);
        return;
    }
    if (entry == "\b") {
        std::size_t end = text_.size();
        while (end > 0 && continuationByte(text_[end - 1]))
            --end;
        setText(text_.substr(0, end > 0 ? end - 1 : 0));
        return;
    }
    std::string typed;
    for (char c : entry) {
        if (static_cast<unsigned char>(c) >= 0x20)
            typed += c;
    }
    if (codePoints(text_) < maxLength)
        setText(text_ + typed);
}

void TextField::pointerUp(Vec2 canvasPoint, bool inside) {
    Selectable::pointerUp(canvasPoint, inside);
    if (inside && interactable)
        setFocused(true);
}

void TextField::update() {
    if (!focused_)
        return;
    // The caret blinks twice a second, in real time (a dialog may stop the game's time).
    const bool before = std::fmod(caretClock_, 1.0f) < 0.5f;
    caretClock_ += engine().clock().unscaledDeltaTime();
    if ((std::fmod(caretClock_, 1.0f) < 0.5f) != before)
        refresh();
}

void TextField::refresh() {
    if (!textComponent)
        return;
    Color c = textComponent->color;
    c.a = 1;
    if (text_.empty() && !focused_) {
        textComponent->text = shownSafely(placeholder);
        c.a = 0.55f;
    } else {
        const bool caretOn = std::fmod(caretClock_, 1.0f) < 0.5f;
        textComponent->text = shownSafely(text_) + (focused_ && caretOn ? "|" : " ");
    }
    textComponent->color = c;
}

}  // namespace engine
