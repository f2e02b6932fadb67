/*
 * Sends log lines to one installed sink, or to standard error when there is none, behind a
 * process-wide switch.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

#ifdef HALVO_DEV_BUILD
bool gEnabled = true;
#else
bool gEnabled = false;
#endif

// Built on first use, so logging works even from another file's static initialisers.
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

bool Log::enabled() {
    return gEnabled;
}
void Log::setEnabled(bool on) {
    gEnabled = on;
}
void Log::setSink(Sink s) {
    sink() = std::move(s);
}

void Log::write(LogLevel level, std::string_view text) {
    if (!gEnabled)
        return;
    if (sink()) {
        sink()(level, text);
        return;
    }
    // The precision bounds the read, as a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

}  // namespace engine
