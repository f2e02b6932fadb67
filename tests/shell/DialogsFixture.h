#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/DialogNames.h"
#include "game/ui/DialogsBuilder.h"
#include "game/ui/MessageAlert.h"
#include "tests/support/ForgottenRun.h"

namespace dialogs_test {

constexpr float kFrame = 1.0f / 60.0f;

/// An engine with a 540 × 960 screen and the dialogs built on it, started. The class-wide
/// queues are emptied before and after each test.
class DialogsFixture : public testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        e.input().setScreenSize({540, 960});
        dialogs = Halvo::buildDialogs(e);
        e.tick(kFrame);
    }

    /// The widget of that name in the dialogs, active or not; fails the test when missing.
    engine::GameObject* named(std::string_view name) {
        engine::GameObject* found = below(dialogs.root, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool shown(std::string_view name) {
        engine::GameObject* o = named(name);
        return o && o->activeInHierarchy();
    }
    std::string text(std::string_view name) {
        engine::GameObject* o = named(name);
        auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
        return t ? t->text : "<no text>";
    }

    /// A press and release of the mouse at the centre of the widget, as a player taps it.
    void tap(std::string_view name) {
        engine::GameObject* o = named(name);
        ASSERT_TRUE(o && o->activeInHierarchy()) << name << " is not on screen";
        e.tick(kFrame);  // the layout places what just opened
        auto* canvas = dialogs.root->getComponent<engine::Canvas>();
        engine::Vec2 at = canvas->screenCentreOf(*o->getComponent<engine::RectTransform>());
        e.input().inject({engine::InputEvent::Type::MouseDown, 0, at});
        e.tick(kFrame);
        e.input().inject({engine::InputEvent::Type::MouseUp, 0, at});
        e.tick(kFrame);
        e.tick(kFrame);
    }

    void runSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }

    engine::Engine e;
    Halvo::Dialogs dialogs;

private:
    static engine::GameObject* below(engine::GameObject* o, std::string_view name) {
        if (!o)
            return nullptr;
        if (o->name() == name)
            return o;
        for (engine::GameObject* child : o->children()) {
            if (auto* found = below(child, name))
                return found;
        }
        return nullptr;
    }
};

}  // namespace dialogs_test
