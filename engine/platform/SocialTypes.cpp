/*
 * Maps each social status to a fixed string literal, so the returned pointer stays valid for the
 * whole run and must not be freed.
 */
#include "engine/platform/SocialTypes.h"

namespace engine {

const char* toString(SocialStatus status) {
    switch (status) {
        case SocialStatus::Success:
            return "Success";
        case SocialStatus::NotSupported:
            return "NotSupported";
        case SocialStatus::NotAuthenticated:
            return "NotAuthenticated";
        case SocialStatus::BadArgument:
            return "BadArgument";
        case SocialStatus::Conflict:
            return "Conflict";
        case SocialStatus::NetworkError:
            return "NetworkError";
        case SocialStatus::IoError:
            return "IoError";
        case SocialStatus::Corrupt:
            return "Corrupt";
        case SocialStatus::Timeout:
            return "Timeout";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace engine
