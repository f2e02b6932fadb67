#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// An interface text inside its rectangle, with the rich-text tags <b>, <i> and <color=...>.
/// `fontSize` is the line height in canvas units; the text sits at the left, middle or right
/// of the rectangle and in its vertical middle.
class UiText : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    bool bold = false;
    bool italic = false;
    TextAlign alignment = TextAlign::Center;
    /// Outline thickness in canvas units (0: none) and its colour.
    float outlineWidth = 0;
    Color outlineColor = Color::black();
    /// Breaks the text into lines at spaces so that it keeps to the rectangle's width (see
    /// TextFit for how widths are estimated).
    bool wrap = false;
    /// Draws the text smaller than `fontSize` where it would not fit its rectangle (a name or
    /// a translation longer than the box), never below `minFontSize`.
    bool shrinkToFit = false;
    float minFontSize = 10;

    UiText() = default;
    explicit UiText(std::string t, float size = 32) : text(std::move(t)), fontSize(size) {}

    /// The text as drawn: wrapped to the rectangle's width when `wrap` is on.
    std::string shownText();
    /// The estimated size of the shown text in canvas units (see TextFit).
    Vec2 estimatedSize();
    /// The font size the text is drawn at: `fontSize`, or less with `shrinkToFit`.
    float shownFontSize();

    void drawUi(UiDrawContext& ctx) override;

private:
    // The last shrunk size and what it was found for: a text is drawn every frame, and its
    // size only changes with its text, its box or its settings.
    struct ShrinkMemo {
        std::string text;
        float width = -1, height = -1, fontSize = 0, minFontSize = 0;
        bool wrap = false, bold = false;
        float size = 0;
    };
    ShrinkMemo shrinkMemo_;
};

}  // namespace engine
