#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

/// The one look every dialog shares (the question dialog, the match's pause and quit question,
/// the rating dialog, the privacy notice): a dim layer over the screen that keeps the pointer
/// from what lies under it, and a framed box in its middle holding a text and its buttons.
/// Canvas units of the 540 × 960 reference canvas; buttons are 84 units tall, 56
/// density-independent pixels on a phone that shows the reference width as 360 of them.
struct DialogStyle {
    static constexpr float kBoxWidth = 468;
    static constexpr float kPadding = 22;
    static constexpr float kSpacing = 14;
    static constexpr float kButtonHeight = 84;
    static constexpr float kLabelSize = 30;
    static constexpr float kTextSize = 26;
    static constexpr float kFrameWidth = 3;
    /// The least and the most a message row takes: a one-line question sits in a box that
    /// still reads as a dialog, and a long message wraps inside a box that leaves the screen's
    /// edges free.
    static constexpr float kMessageMin = 110, kMessageMax = 420;

    static engine::Color backdrop();
    static engine::Color frameColor();
    /// The declining button's colour (No, Later), darker than the accepting one's.
    static engine::Color declining();

    /// A full-screen layer named `name` under `parent`, dimmed with `dim`, that takes every
    /// press meant for what lies under it. The caller hides it until the dialog opens.
    static engine::RectTransform* layer(engine::Engine& e, engine::GameObject* parent,
                                        const std::string& name, engine::Color dim = backdrop());
    /// Gives `box` the dialog's face and frame; returns the face.
    static engine::UiImage* frame(engine::RectTransform* box);
    /// A box of width `width` in the middle of `layer`, framed, whose rows (`row`) stack from
    /// the top and whose height follows them.
    static engine::RectTransform* stackedBox(engine::Engine& e, engine::GameObject* layer,
                                             const std::string& name, float width = kBoxWidth);
    /// A row of height `h` in a stacked box; the box's layout gives it its width and place.
    static engine::GameObject* row(engine::Engine& e, engine::GameObject* box,
                                   const std::string& name, float h);
    /// The dialog's message, wrapping, over all of `at`.
    static engine::UiText* message(engine::RectTransform* at, const std::string& text);
    /// Makes the row holding `message` as tall as its wrapped text and a margin, between
    /// kMessageMin and kMessageMax, and lays its box out again at once, so that a press in the
    /// frame the dialog opens finds its buttons where they are drawn. Call it after the box's
    /// layout gave the row its width and after showing or hiding the box's other rows.
    static void fitMessage(engine::UiText& message);
    /// A dialog button named `name` centred at `pos` of `parent`'s centre, with its label
    /// fitted to its width: the accepting look when `primary`, the declining one otherwise.
    static engine::Button* button(engine::Engine& e, engine::GameObject* parent,
                                  const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                  const std::string& label, bool primary,
                                  std::function<void()> onClick);
    /// The size of each button of a Yes/No row in a box of `boxWidth`.
    static engine::Vec2 halfButton(float boxWidth = kBoxWidth);
};

}  // namespace Halvo
