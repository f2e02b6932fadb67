#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/DebugPanel.h"

/// A menu scene that holds the debug panel and its hidden control, as the main menu has them;
/// returns the panel.
inline engine::GameObject* buildDebugMenuScene(engine::Engine& e) {
    e.beginConstruction();
    e.createObject("Main Camera")->addComponent<engine::Camera>();
    engine::GameObject* canvas = e.createObject("Menu");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::RectTransform>()->stretch(0);
    engine::GameObject* slide = e.createObject("Menu/Main", canvas);
    slide->addComponent<engine::RectTransform>()->stretch(0);
    engine::GameObject* panel = Halvo::buildDebugPanel(e, *canvas, *slide);
    e.endConstruction();
    return panel;
}
