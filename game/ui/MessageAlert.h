#pragma once

#include <deque>
#include <string>

namespace Halvo {

/// The non-blocking banner: a short animation with a text in one of four styles. Alerts that
/// arrive while one plays wait in a queue and follow one another.
class MessageAlert {
public:
    enum class AlertType { Information = 0, Error = 1, Achievement = 2, DailyObjective = 3 };

    /// A queued alert.
    struct thisSpecs {
        std::string message;
        AlertType type = AlertType::Information;
    };

    /// Queues an alert and shows it as soon as possible.
    static void Add(const std::string& message, AlertType type = AlertType::Information);
    /// While held, no new alert starts; releasing shows the next waiting one.
    static bool HoldMessages();
    static void HoldMessages(bool hold);

    /// Alerts waiting to be shown, oldest first.
    static std::deque<thisSpecs>& queue();
};

}  // namespace Halvo
