/*
 * Passes events to the analytics service and names its result codes for the log. The result goes
 * back to the caller unchanged, whether or not it is logged.
 */
#include "game/online/AnalyticManager.h"

#include "engine/core/Log.h"
#include "game/services/Services.h"

namespace Halvo {

const char* analyticsResultName(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok:
            return "Ok";
        case AnalyticsResult::NotInitialized:
            return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled:
            return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems:
            return "TooManyItems";
        case AnalyticsResult::SizeLimitReached:
            return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests:
            return "TooManyRequests";
        case AnalyticsResult::InvalidData:
            return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform:
            return "UnsupportedPlatform";
    }
    // Reached only by a value outside the listed enumerators, so the caller gets a printable name
    // rather than a null pointer.
    return "InvalidData";
}

AnalyticsResult AnalyticManager::Send(const std::string& name,
                                      const AnalyticsParameters& parameters) {
    IAnalytics* service = Service<IAnalytics>();
    // Without a service the event is dropped: nothing here queues it for a later attempt.
    const AnalyticsResult result =
        service ? service->SendEvent(name, parameters) : AnalyticsResult::NotInitialized;
    if (editorDebug)
        engine::Log::message("[Analytic] {}: {}", name, analyticsResultName(result));
    return result;
}

}  // namespace Halvo
