#pragma once

#include <stdexcept>
#include <string>

#include "engine/platform/SocialTypes.h"

namespace engine {

/// A social-service operation that cannot go on: the status its completion reports and why.
/// Thrown inside the local service's work and turned into a status before any completion.
class SocialFailure : public std::runtime_error {
public:
    SocialFailure(SocialStatus status, const std::string& why)
        : std::runtime_error(why), status_(status) {}
    SocialStatus status() const { return status_; }

private:
    SocialStatus status_;
};

}  // namespace engine
