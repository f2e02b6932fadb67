#pragma once

#include <string>

#include "game/services/GameServices.h"

namespace Halvo {

/// The one place through which the game's analytics events go to the analytics service.
class AnalyticManager {
public:
    /// Log every event's result (only where the log is on: development builds or the
    /// debugLogEnabled setting).
    static inline bool editorDebug = true;

    /// Sends one event to the registered analytics service. Without one the result is
    /// NotInitialized; the result is only logged, and returned for the caller's curiosity.
    static AnalyticsResult Send(const std::string& name, const AnalyticsParameters& parameters);
};

}  // namespace Halvo
