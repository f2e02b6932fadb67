#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/DecimalNumber.h"
#include "engine/core/QuotedText.h"

namespace engine {
namespace {

bool parseNumber(const std::string& word, double& out) {
    auto value = DecimalNumber::parse(word);
    if (value)
        out = *value;
    return value.has_value();
}

InputEvent::Type touchTypeOf(const std::string& verb, int line) {
    if (verb == "down")
        return InputEvent::Type::TouchDown;
    if (verb == "move")
        return InputEvent::Type::TouchMove;
    if (verb == "up")
        return InputEvent::Type::TouchUp;
    if (verb == "back")
        return InputEvent::Type::BackKey;
    if (verb == "wheel")
        return InputEvent::Type::MouseWheel;
    throw InputScriptError(line, "unknown event " + quotedForMessage(verb) +
                                     " (expected down, move, up, wheel, back, tap, wait or type)");
}

float parseFraction(const std::string& word, const char* axis, int line) {
    double v = 0;
    if (!parseNumber(word, v) || v < 0 || v > 1) {
        throw InputScriptError(line, std::string(axis) + " must be a number from 0 to 1, got " +
                                         quotedForMessage(word));
    }
    return static_cast<float>(v);
}

ScriptedInput::Step parseLine(const std::vector<std::string>& words, int line, double previous) {
    ScriptedInput::Step step;
    if (!parseNumber(words[0], step.time) || step.time < 0) {
        throw InputScriptError(
            line, "time must be a number of seconds, got " + quotedForMessage(words[0]));
    }
    if (step.time < previous)
        throw InputScriptError(line, "time goes backwards");
    if (words.size() < 2)
        throw InputScriptError(line, "missing event after the time");
    step.line = line;
    if (words[1] == "tap") {
        if (words.size() != 3)
            throw InputScriptError(line, "'tap' takes one widget name or path");
        step.kind = ScriptedInput::Step::Kind::Tap;
        step.target = words[2];
        return step;
    }
    if (words[1] == "wait") {
        if (words.size() != 3 && words.size() != 4)
            throw InputScriptError(line, "'wait' takes one widget name or path and a limit");
        step.kind = ScriptedInput::Step::Kind::Wait;
        step.target = words[2];
        if (words.size() == 4 && (!parseNumber(words[3], step.limit) || step.limit <= 0))
            throw InputScriptError(line, "the wait's limit must be a number of seconds, got " +
                                             quotedForMessage(words[3]));
        return step;
    }
    step.type = touchTypeOf(words[1], line);
    const bool wheel = step.type == InputEvent::Type::MouseWheel;
    const std::size_t expected = step.type == InputEvent::Type::BackKey ? 2 : wheel ? 5 : 4;
    if (words.size() != expected) {
        throw InputScriptError(line, quotedForMessage(words[1]) + " takes " +
                                         (expected == 2   ? "no position"
                                          : expected == 5 ? "a position X Y and a number of notches"
                                                          : "a position X Y"));
    }
    if (expected >= 4) {
        step.x = parseFraction(words[2], "X", line);
        step.y = parseFraction(words[3], "Y", line);
    }
    if (wheel) {
        double notches = 0;
        if (!parseNumber(words[4], notches) || notches < -100 || notches > 100)
            throw InputScriptError(line,
                                   "the wheel's notches must be a number from -100 to 100, got " +
                                       quotedForMessage(words[4]));
        step.wheel = static_cast<float>(notches);
    }
    return step;
}

// "SECONDS type TEXT": everything after "type " is the text, spaces included; "\n" in it
// presses Enter, "\b" the backspace, "\\" is one backslash.
ScriptedInput::Step parseType(const std::string& raw, const std::string& time, int line,
                              double previous) {
    ScriptedInput::Step step = parseLine({time, "back"}, line, previous);
    step.kind = ScriptedInput::Step::Kind::Type;
    std::string rest = raw.substr(raw.find("type") + 4);
    if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t'))
        rest.erase(0, 1);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n'))
        rest.pop_back();
    if (rest.empty())
        throw InputScriptError(line, "'type' takes the text to type");
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '\\' || i + 1 == rest.size()) {
            step.target += rest[i];
            continue;
        }
        const char next = rest[++i];
        if (next == 'n')
            step.target += '\n';
        else if (next == 'b')
            step.target += '\b';
        else if (next == '\\')
            step.target += '\\';
        else
            throw InputScriptError(line, "unknown escape " +
                                             quotedForMessage(std::string("\\") + next) +
                                             " in 'type' (expected \\n, \\b or \\\\)");
    }
    return step;
}

}  // namespace

std::vector<ScriptedInput::Step> ScriptedInput::parse(const std::string& text) {
    std::vector<Step> steps;
    // A leading byte-order mark (some editors write one) is skipped, as the JSON reader does.
    std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty() || w[0][0] == '#')
            continue;
        if (w.size() >= 2 && w[1] == "type") {
            steps.push_back(parseType(raw, w[0], line, steps.empty() ? 0 : steps.back().time));
            continue;
        }
        steps.push_back(parseLine(w, line, steps.empty() ? 0 : steps.back().time));
    }
    return steps;
}

ScriptedInput::ScriptedInput(std::vector<Step> steps, Vec2 screenSize, Device device,
                             double timeOrigin)
    : steps_(std::move(steps)), screen_(screenSize), device_(device), shift_(timeOrigin) {}

void ScriptedInput::emit(InputEvent::Type type, Vec2 position, std::vector<InputEvent>& out,
                         float wheel) const {
    using T = InputEvent::Type;
    InputEvent e;
    e.type = type;
    e.position = position;
    e.wheel = wheel;
    if (device_ == Device::Mouse) {
        if (type == T::TouchDown)
            e.type = T::MouseDown;
        if (type == T::TouchMove)
            e.type = T::MouseMove;
        if (type == T::TouchUp)
            e.type = T::MouseUp;
    }
    out.push_back(e);
}

void ScriptedInput::tap(const Step& s, std::vector<InputEvent>& out) {
    std::optional<Vec2> at = targets_ ? targets_->screenPointOf(s.target) : std::nullopt;
    if (!at) {
        failure_.emplace(s.line, "no active widget matches " + quotedForMessage(s.target));
        next_ = steps_.size();
        return;
    }
    // Input spreads a press and a release of one frame over two frames.
    emit(InputEvent::Type::TouchDown, *at, out);
    emit(InputEvent::Type::TouchUp, *at, out);
}

void ScriptedInput::typeText(const std::string& text, std::vector<InputEvent>& out) const {
    using T = InputEvent::Type;
    std::string run;
    auto flush = [&] {
        if (run.empty())
            return;
        InputEvent e;
        e.type = T::TextInput;
        e.text = run;
        out.push_back(e);
        run.clear();
    };
    for (char c : text) {
        if (c != '\n' && c != '\b') {
            run += c;
            continue;
        }
        flush();
        InputEvent e;
        e.type = c == '\n' ? T::TextSubmit : T::TextBackspace;
        out.push_back(e);
    }
    flush();
}

bool ScriptedInput::waitDone(const Step& s, double realTime) {
    if (targets_ && targets_->pressable(s.target)) {
        shift_ = std::max(shift_, realTime - s.time);
        return true;
    }
    if (realTime - (s.time + shift_) >= s.limit) {
        failure_.emplace(s.line, "waited " + fmt::format("{}", s.limit) + " s for " +
                                     quotedForMessage(s.target) + ", which never could be tapped");
        next_ = steps_.size();
        return true;
    }
    return false;
}

void ScriptedInput::poll(double realTime, std::vector<InputEvent>& out) {
    while (next_ < steps_.size() && steps_[next_].time + shift_ <= realTime + 1e-9) {
        const Step& s = steps_[next_];
        if (s.kind == Step::Kind::Wait) {
            if (!waitDone(s, realTime))
                return;
            if (next_ < steps_.size())
                ++next_;
            continue;
        }
        ++next_;
        if (s.kind == Step::Kind::Tap) {
            tap(s, out);
            continue;
        }
        if (s.kind == Step::Kind::Type) {
            typeText(s.target, out);
            continue;
        }
        emit(s.type, {s.x * screen_.x, (1.0f - s.y) * screen_.y}, out, s.wheel);
    }
}

}  // namespace engine
