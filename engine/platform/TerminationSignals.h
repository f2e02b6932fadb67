#pragma once

namespace engine {

/// SIGTERM and SIGINT ask the program to end instead of killing it, so that the front-end can
/// leave its loop and write what is pending. A second signal of either kind ends the program
/// at once, as the default would.
class TerminationSignals {
public:
    /// Installs the handlers (once per process; later calls do nothing).
    static void install();
    /// True once a termination signal arrived.
    static bool received();
    /// The signal's number, 0 before one arrived.
    static int signalNumber();
};

}  // namespace engine
