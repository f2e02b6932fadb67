#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

#ifdef HALVO_DEV_BUILD
std::atomic<bool> gEnabled = true;
#else
std::atomic<bool> gEnabled = false;
#endif

// Workers log too: one line at a time reaches the sink or standard error.
std::recursive_mutex gWriting;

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
    std::lock_guard<std::recursive_mutex> lock(gWriting);
    sink() = std::move(s);
}

void Log::write(LogLevel level, std::string_view text) {
    if (!gEnabled)
        return;
    std::lock_guard<std::recursive_mutex> lock(gWriting);
    if (sink()) {
        sink()(level, text);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

}  // namespace engine
