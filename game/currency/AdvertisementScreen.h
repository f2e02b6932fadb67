#pragma once

#include "engine/platform/RewardedAds.h"
#include "engine/scene/Component.h"

namespace engine {
class Engine;
class GameObject;
class UiText;
}  // namespace engine

namespace Halvo {

/// The simulated advertisement of the desktop: a full-screen panel with a countdown in real
/// time. The player can close it at any moment ("AdClose": skipped) or, once the countdown
/// has run out, take the reward ("AdFinish": finished). It survives scene loads and removes
/// itself when answered; only the first answer counts.
class AdvertisementScreen : public engine::Component {
public:
    float remainingSeconds = 5;
    engine::RewardedAds::ResultCallback done;
    engine::UiText* countdown = nullptr;
    engine::GameObject* finishButton = nullptr;

    /// Ends the advertisement with `result` (only the first call counts).
    void answer(engine::AdShowResult result);

    void update() override;
};

/// The presenter the window hands to LocalRewardedAds: each advertisement becomes an
/// AdvertisementScreen of `seconds` in `engine`.
engine::LocalRewardedAds::Presenter AdvertisementPresenter(engine::Engine& engine, int seconds);

}  // namespace Halvo
