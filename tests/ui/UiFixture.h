#pragma once

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

constexpr float kFrame = 1.0f / 60.0f;

/// An engine with a 540 × 960 screen, a canvas of the same reference size and a render
/// system, so one canvas unit is one pixel unless a test changes the screen.
class UiFixture : public testing::Test {
protected:
    void SetUp() override {
        e.input().setScreenSize({540, 960});
        canvasObject = e.createObject("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
        e.addSystem(&render);
    }
    void TearDown() override { e.removeSystem(&render); }

    /// A child element placed at an anchor of its parent (the canvas when null).
    engine::RectTransform* element(const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                                   engine::Vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = e.createObject(name, parent ? parent : canvasObject);
        auto* rt = o->addComponent<engine::RectTransform>();
        rt->place(anchor, pos, size);
        return rt;
    }

    /// A press, an optional move and a release of the mouse at screen pixels (y up).
    void click(engine::Vec2 at) { drag(at, at); }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        using T = engine::InputEvent::Type;
        e.input().inject({T::MouseDown, 0, from});
        e.tick(kFrame);
        e.input().inject({T::MouseMove, 0, to});
        e.tick(kFrame);
        e.input().inject({T::MouseUp, 0, to});
        e.tick(kFrame);
        e.tick(kFrame);
    }

    engine::Engine e;
    engine::RenderSystem render;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
