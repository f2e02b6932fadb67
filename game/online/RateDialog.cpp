#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/online/RateApp.h"
#include "game/ui/OnlineWidgets.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

constexpr engine::Color kDim{0, 0, 0, 0.85f};

engine::GameObject* buildRateStep(engine::Engine& e, engine::GameObject* window, RateApp* app) {
    engine::GameObject* step = OnlineWidgets::panel(e, window, "RateStep", engine::Color::clear());
    OnlineWidgets::label(e, step, "RateQuestion", Terms::Text("rating/Question"), 160);
    static const char* const kStars[] = {"RateStar1", "RateStar2", "RateStar3", "RateStar4",
                                         "RateStar5"};
    for (int i = 0; i < 5; ++i) {
        const float rating = static_cast<float>(i + 1) / 5.0f;
        auto* b = OnlineWidgets::button(e, step, kStars[i], {-200.0f + 100.0f * i, 40},
                                        std::to_string(i + 1),
                                        [app, rating] { app->processChoice(rating); });
        b->gameObject().getComponent<engine::RectTransform>()->sizeDelta = {90, 90};
    }
    OnlineWidgets::button(e, step, "RateDismiss", {0, -120}, Terms::Text("Common/Later"),
                          [app] { app->CloseRateDialog(false); });
    return step;
}

engine::GameObject* buildLowStep(engine::Engine& e, engine::GameObject* window, RateApp* app) {
    engine::GameObject* step =
        OnlineWidgets::panel(e, window, "RateLowStep", engine::Color::clear());
    OnlineWidgets::label(e, step, "RateLowQuestion", Terms::Text("rating/Comment"), 160);
    app->optionalComment = OnlineWidgets::label(e, step, "RateComment", "", 60, 28);
    OnlineWidgets::button(e, step, "RateSendFeedback", {-120, -80}, Terms::Text("rating/Send"),
                          [app] { app->ProcessLowRating(); });
    OnlineWidgets::button(e, step, "RateLowDismiss", {120, -80}, Terms::Text("Common/Later"),
                          [app] { app->CloseRateDialog(false); });
    return step;
}

engine::GameObject* buildHighStep(engine::Engine& e, engine::GameObject* window, RateApp* app) {
    engine::GameObject* step =
        OnlineWidgets::panel(e, window, "RateHighStep", engine::Color::clear());
    OnlineWidgets::label(e, step, "RateHighQuestion", Terms::Text("rating/Store"), 160);
    app->RewardValueText = OnlineWidgets::label(e, step, "RateRewardValue", "", 90);
    app->highRateYesWithReward =
        &OnlineWidgets::button(e, step, "RateYesWithReward", {-120, -40}, Terms::Text("Common/Yes"),
                               [app] { app->ProcessHiRating(true); })
             ->gameObject();
    app->highRateYesWithoutReward =
        &OnlineWidgets::button(e, step, "RateYesWithoutReward", {-120, -40},
                               Terms::Text("Common/Yes"), [app] { app->ProcessHiRating(false); })
             ->gameObject();
    OnlineWidgets::button(e, step, "RateHighDismiss", {120, -40}, Terms::Text("Common/Later"),
                          [app] { app->CloseRateDialog(false); });
    return step;
}

}  // namespace

RateApp* BuildRateDialog(engine::Engine& e, engine::GameObject* parent) {
    engine::GameObject* canvas = OnlineWidgets::canvas(e, parent, "RateCanvas");
    engine::GameObject* window = OnlineWidgets::panel(e, canvas, "RateDialog", kDim);
    auto* app = canvas->addComponent<RateApp>();
    app->dialogWindow = window;
    app->rateStep = buildRateStep(e, window, app);
    app->lowRateStep = buildLowStep(e, window, app);
    app->highRateStep = buildHighStep(e, window, app);
    window->setActive(false);
    return app;
}

}  // namespace Halvo
