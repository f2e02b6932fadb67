#pragma once

#include <functional>
#include <string>

namespace engine {

/// How a rewarded advertisement ended.
enum class AdShowResult { Failed, Skipped, Finished };

/// The name of a result as the log spells it ("Failed", "Skipped", "Finished").
const char* adShowResultName(AdShowResult result);

/// A rewarded-advertisement service: initialised with the game's identifier, it says whether
/// a placement has an advertisement ready and shows one, telling the result once on the main
/// thread.
class RewardedAds {
public:
    using ResultCallback = std::function<void(AdShowResult)>;
    virtual ~RewardedAds() = default;

    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId) = 0;
    /// Whether an advertisement of `placement` can be shown now.
    virtual bool isReady(const std::string& placement) const = 0;
    /// Shows an advertisement of `placement`; `done` is called exactly once with the result
    /// (Failed at once when none is ready).
    virtual void show(const std::string& placement, ResultCallback done) = 0;
};

/// What the simulated service does, set by configuration.
struct LocalAdsBehaviour {
    bool fill = true;                              ///< an advertisement is ready once initialised
    AdShowResult result = AdShowResult::Finished;  ///< how every advertisement ends
    std::string placement = "rewardedVideo";       ///< the one placement it serves
};

/// The desktop's advertisement service: a simulation a player can use. Without a presenter it
/// answers at once with the configured result (headless). With one (the window), an
/// advertisement whose configured result is Finished is handed to the presenter, which shows
/// it and tells whether the player watched to the end (Finished) or closed it early (Skipped);
/// a configured failure or skip is answered at once without a screen.
class LocalRewardedAds : public RewardedAds {
public:
    using Presenter = std::function<void(const std::string& placement, ResultCallback done)>;

    explicit LocalRewardedAds(LocalAdsBehaviour behaviour = {})
        : behaviour_(std::move(behaviour)) {}

    bool isInitialized() const override { return initialized_; }
    void initialize(const std::string& gameId) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, ResultCallback done) override;

    /// Sets (or with an empty function removes) the full-screen presenter.
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    const LocalAdsBehaviour& behaviour() const { return behaviour_; }
    /// Advertisements shown so far.
    int shown() const { return shown_; }

private:
    LocalAdsBehaviour behaviour_;
    Presenter presenter_;
    bool initialized_ = false;
    bool showing_ = false;
    int shown_ = 0;
};

}  // namespace engine
