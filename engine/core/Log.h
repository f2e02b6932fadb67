#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Message, Warning, Error };

/// The engine's log: three levels, off unless a development build or the runtime switch turns
/// it on. Lines go to standard error, or to a sink a test installs.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Whether lines are written at all. Defaults to true in development builds.
    static bool enabled();
    static void setEnabled(bool on);

    /// Replaces the output; an empty sink restores standard error.
    static void setSink(Sink sink);

    static void write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void message(fmt::format_string<Args...> f, Args&&... args) {
        if (enabled())
            write(LogLevel::Message, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void warning(fmt::format_string<Args...> f, Args&&... args) {
        if (enabled())
            write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void error(fmt::format_string<Args...> f, Args&&... args) {
        if (enabled())
            write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
};

}  // namespace engine
