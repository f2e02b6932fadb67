#include "engine/platform/TerminationSignals.h"

#include <signal.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> gSignal{0};
std::atomic<bool> gInstalled{false};

extern "C" void onTermination(int number) {
    if (gSignal.exchange(number) != 0) {
        // A second request: do what the default would have done the first time.
        ::signal(number, SIG_DFL);
        ::raise(number);
    }
}

}  // namespace

void TerminationSignals::install() {
    if (gInstalled.exchange(true))
        return;
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

bool TerminationSignals::received() {
    return gSignal.load() != 0;
}

int TerminationSignals::signalNumber() {
    return gSignal.load();
}

}  // namespace engine
