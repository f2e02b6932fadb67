#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Stacks the active child elements from the top down, each as tall as its own height
/// (sizeDelta.y) and as wide as this element less the padding, `spacing` apart. With
/// `fitHeight` this element grows or shrinks to hold them all (a scroll view's content).
/// Runs after the updates of every frame; layout() runs it at once.
class VerticalLayout : public Component {
public:
    float paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
    float spacing = 0;
    bool fitHeight = false;

    void layout();
    void lateUpdate() override { layout(); }
};

}  // namespace engine
