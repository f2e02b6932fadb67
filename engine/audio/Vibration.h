#pragma once

namespace engine {

/// The device's vibration motor. Desktops have none: a request does nothing, and a development
/// build logs it so the feel can still be checked.
class Vibration {
public:
    /// Asks for a vibration of `milliseconds` (values at or below 0 are ignored).
    void vibrate(int milliseconds = 60);
    /// Requests so far, for tests and the debug display.
    int requests() const { return requests_; }

private:
    int requests_ = 0;
};

}  // namespace engine
