/*
 * Lets a test count and search the log lines written while an instance is alive. Construction
 * installs a sink that appends to a list, the query methods read this list, and destruction
 * removes the sink. Create it just before the calls to observe, since earlier lines are not
 * collected.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Turns the engine log on for one test and keeps its lines; restores the log afterwards.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() : wasEnabled_(engine::Log::enabled()) {
        engine::Log::setEnabled(true);
        // The sink holds a pointer to this object, which is why copying is deleted below. The text
        // arrives as a view and is copied, because the view need not stay valid after the call.
        engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        // The sink has to go before lines_ is destroyed, or a later log line would be appended to
        // a dead vector.
        engine::Log::setSink({});
        engine::Log::setEnabled(wasEnabled_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }

    int count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& l : lines_)
            n += l.level == level ? 1 : 0;
        return n;
    }

    bool anyContains(std::string_view part) const {
        for (const auto& l : lines_) {
            if (l.text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    // Read in the initializer list, before the constructor body switches the log on; read any
    // later it would be true in every case.
    bool wasEnabled_;
    std::vector<Line> lines_;
};
