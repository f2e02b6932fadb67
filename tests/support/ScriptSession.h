#pragma once

#include <optional>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTapTargets.h"

/// Replays an input script through the engine's input while it lives, its taps finding their
/// widgets by name; the test ticks the frames. Presses come as the mouse's, as in the window,
/// unless told otherwise. By default the script's times count from the engine's start; pass
/// the clock's real time to count them from now.
class ScriptSession {
public:
    ScriptSession(engine::Engine& e, const std::string& text, double timeOrigin = 0,
                  engine::ScriptedInput::Device device = engine::ScriptedInput::Device::Mouse)
        : engine_(e),
          targets_(e),
          script_(engine::ScriptedInput::parse(text), e.input().screenSize(), device, timeOrigin) {
        script_.setTapTargets(&targets_);
        e.input().setSource(&script_);
    }
    /// Counts the script's times from the engine's real time now.
    static double now(const engine::Engine& e) { return e.clock().realTime(); }

    ~ScriptSession() { engine_.input().setSource(nullptr); }
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    /// Set once a line named no widget that could be found.
    const std::optional<engine::InputScriptError>& failure() const { return script_.failure(); }

private:
    engine::Engine& engine_;
    engine::WidgetTapTargets targets_;
    engine::ScriptedInput script_;
};

/// Clicks a button twice within one frame's updates, as two quick taps reach it before the
/// scene it asked for is loaded at the end of the frame.
class DoubleClick : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    void update() override {
        if (engine::Button* b = button.get()) {
            b->onClick.invoke();
            b->onClick.invoke();
        }
        button = nullptr;
    }
};
