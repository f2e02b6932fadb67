#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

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
///   SECONDS back                 the back key
/// Blank lines and lines starting with '#' are skipped, and so is a leading UTF-8 byte-order
/// mark. Files are read by engine::readInputScript (engine/platform). Times are real seconds from
/// the start and must not go backwards. Presses become touches of finger 0, or mouse events.
class ScriptedInput : public InputSource {
public:
    enum class Device { Touch, Mouse };
    struct Step {
        double time = 0;
        InputEvent::Type type = InputEvent::Type::TouchDown;
        float x = 0, y = 0;  // fractions of the screen, top-left origin
    };

    /// Parses a script; throws InputScriptError on the first bad line.
    static std::vector<Step> parse(const std::string& text);

    ScriptedInput(std::vector<Step> steps, Vec2 screenSize, Device device = Device::Touch);

    void poll(double realTime, std::vector<InputEvent>& out) override;
    bool finished() const { return next_ >= steps_.size(); }

private:
    std::vector<Step> steps_;
    Vec2 screen_;
    Device device_;
    std::size_t next_ = 0;
};

}  // namespace engine
