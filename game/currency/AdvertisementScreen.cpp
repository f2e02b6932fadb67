#include "game/currency/AdvertisementScreen.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/ui/OnlineWidgets.h"
#include "game/ui/Terms.h"

namespace Halvo {

void AdvertisementScreen::update() {
    // After the countdown has run out this returns at once, so the finish button is not activated
    // again on later frames.
    if (remainingSeconds <= 0)
        return;
    // Real time: the advertisement runs on while the game is paused behind it.
    remainingSeconds -= engine().clock().unscaledDeltaTime();
    // Rounding up keeps 1 on display while 0.2 s remain, and the clamp turns an overshoot such as
    // -0.01 into 0.
    if (countdown)
        countdown->text =
            std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remainingSeconds))));
    if (remainingSeconds <= 0 && finishButton)
        finishButton->setActive(true);
}

void AdvertisementScreen::answer(engine::AdShowResult result) {
    if (!done)
        return;
    // The callback moves to a local before the object is destroyed, so the call below does not
    // depend on this component, and a second answer finds `done` empty.
    auto callback = std::move(done);
    done = nullptr;
    engine().destroy(&gameObject());
    callback(result);
}

engine::LocalRewardedAds::Presenter AdvertisementPresenter(engine::Engine& e, int seconds) {
    return [&e, seconds](const std::string&, engine::RewardedAds::ResultCallback done) {
        engine::GameObject* canvas =
            OnlineWidgets::canvas(e, nullptr, "AdScreen", OnlineWidgets::kAdvertisementOrder);
        e.dontDestroyOnLoad(canvas);
        engine::GameObject* panel =
            OnlineWidgets::panel(e, canvas, "AdPanel", engine::Color{0.1f, 0.1f, 0.15f, 1});
        auto* screen = canvas->addComponent<AdvertisementScreen>();
        screen->remainingSeconds = static_cast<float>(seconds);
        screen->done = std::move(done);
        OnlineWidgets::label(e, panel, "AdTitle", Terms::Text("ads/Advertisement"), 200, 48);
        screen->countdown =
            OnlineWidgets::label(e, panel, "AdCountdown", std::to_string(seconds), 40, 64);
        OnlineWidgets::button(e, panel, "AdClose", {0, -300}, Terms::Text("Common/Close"),
                              [screen] { screen->answer(engine::AdShowResult::Skipped); });
        screen->finishButton =
            &OnlineWidgets::button(e, panel, "AdFinish", {0, -160}, Terms::Text("ads/Get reward"),
                                   [screen] { screen->answer(engine::AdShowResult::Finished); })
                 ->gameObject();
        screen->finishButton->setActive(false);
    };
}

}  // namespace Halvo
