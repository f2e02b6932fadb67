#pragma once

#include <functional>
#include <string>

namespace Halvo {

/// The social games service as the achievements see it, reached through Service<>(). The
/// implementation answers canReport() with the player's setting that allows the service and
/// whether the local user is signed in.
class IAchievementReporter {
public:
    virtual ~IAchievementReporter() = default;

    /// True when reports may be sent now (service allowed and the user signed in).
    virtual bool canReport() const = 0;
    /// Reports the progress in percent (100 unlocks) of the service's achievement `id`;
    /// `done(success)` runs later or at once, on the main thread.
    virtual void report(const std::string& id, double percent, std::function<void(bool)> done) = 0;
};

}  // namespace Halvo
