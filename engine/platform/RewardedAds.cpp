/*
 * Simulates rewarded advertisements from a fixed configuration, answering through the caller's
 * callback either at once or when a presenter reports back.
 */
#include "engine/platform/RewardedAds.h"

#include "engine/core/Log.h"

namespace engine {

const char* adShowResultName(AdShowResult result) {
    switch (result) {
        case AdShowResult::Failed:
            return "Failed";
        case AdShowResult::Skipped:
            return "Skipped";
        case AdShowResult::Finished:
            return "Finished";
    }
    return "Failed";
}

void LocalRewardedAds::initialize(const std::string& gameId) {
    initialized_ = !gameId.empty();
}

bool LocalRewardedAds::isReady(const std::string& placement) const {
    return initialized_ && behaviour_.fill && !showing_ && placement == behaviour_.placement;
}

void LocalRewardedAds::show(const std::string& placement, ResultCallback done) {
    if (!isReady(placement)) {
        done(AdShowResult::Failed);
        return;
    }
    ++shown_;
    if (behaviour_.result != AdShowResult::Finished || !presenter_) {
        done(behaviour_.result);
        return;
    }
    // Set before the presenter runs, so isReady turns false and a second show fails meanwhile. The
    // callback clears it before calling done, which may therefore start the next advertisement
    // itself.
    showing_ = true;
    presenter_(placement, [this, done = std::move(done)](AdShowResult result) {
        showing_ = false;
        done(result);
    });
}

}  // namespace engine
