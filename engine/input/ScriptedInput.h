#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/TapTargets.h"

namespace engine {

/// A malformed input script; the message names the line.
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

/// Replays timed events from a script, one a line:
///   SECONDS down|move|up X Y     X and Y in 0..1 of the screen, (0, 0) at the top left
///   SECONDS wheel X Y NOTCHES    the mouse wheel turned at X Y (positive: away from the
///                                player, showing what lies above)
///   SECONDS back                 the back key
///   SECONDS type TEXT            types TEXT (the rest of the line, spaces included) into the
///                                focused text field; \n in it presses Enter, \b the
///                                backspace, \\ is one backslash
///   SECONDS tap NAME             a press and a release at the centre of the active widget
///                                NAME (an object name or a '/' path), found by TapTargets
///   SECONDS wait NAME [LIMIT]    from SECONDS on, waits until a tap on NAME would press it
///                                (LIMIT seconds at most, 600 by default); every later time
///                                counts from the moment the wait ended
/// Blank lines and lines starting with '#' are skipped, and so is a leading UTF-8 byte-order
/// mark. Files are read by engine::readInputScript (engine/platform). Times are real seconds from
/// the start and must not go backwards. Presses become touches of finger 0, or mouse events.
class ScriptedInput : public InputSource {
public:
    enum class Device { Touch, Mouse };
    struct Step {
        enum class Kind { Event, Tap, Wait, Type };
        double time = 0;
        Kind kind = Kind::Event;
        InputEvent::Type type = InputEvent::Type::TouchDown;  // an Event's type
        float x = 0, y = 0;  // an Event's fractions of the screen, top-left origin
        float wheel = 0;     // a wheel Event's notches
        std::string target;  // a Tap's or Wait's widget name or path; a Type's text
        double limit = 600;  // a Wait's longest wait, seconds
        int line = 0;        // the script line the step came from
    };

    /// Parses a script; throws InputScriptError on the first bad line.
    static std::vector<Step> parse(const std::string& text);

    /// `timeOrigin` is the real time (of the clock that polls) the script's times count from:
    /// 0, the clock's start, unless a script starts later in a run.
    ScriptedInput(std::vector<Step> steps, Vec2 screenSize, Device device = Device::Touch,
                  double timeOrigin = 0);

    /// Where tap steps find their widgets (not owned; null: every tap fails).
    void setTapTargets(const TapTargets* targets) { targets_ = targets; }

    void poll(double realTime, std::vector<InputEvent>& out) override;
    bool finished() const { return next_ >= steps_.size(); }
    /// Set once a tap found no active widget of its name; the script then stops replaying, and
    /// the front-end ends the run with the error's message (a bad input script).
    const std::optional<InputScriptError>& failure() const { return failure_; }

private:
    void emit(InputEvent::Type type, Vec2 position, std::vector<InputEvent>& out,
              float wheel = 0) const;
    void tap(const Step& s, std::vector<InputEvent>& out);
    void typeText(const std::string& text, std::vector<InputEvent>& out) const;
    /// True once the wait is over (or failed); false while it goes on.
    bool waitDone(const Step& s, double realTime);

    std::vector<Step> steps_;
    Vec2 screen_;
    Device device_;
    const TapTargets* targets_ = nullptr;
    std::optional<InputScriptError> failure_;
    std::size_t next_ = 0;
    double shift_ = 0;  // the origin, and the seconds the waits so far added to every step
};

}  // namespace engine
