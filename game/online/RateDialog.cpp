#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/online/RateApp.h"
#include "game/ui/OnlineWidgets.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

constexpr engine::Color kDim{0, 0, 0, 0.85f};

// A step's question: a sentence that wraps inside a box tall enough for three lines.
void question(engine::Engine& e, engine::GameObject* step, const char* name, const char* key) {
    engine::UiText* text = OnlineWidgets::label(e, step, name, Terms::Text(key), 165, 28);
    text->wrap = true;
    text->gameObject().getComponent<engine::RectTransform>()->sizeDelta = {460, 130};
}

engine::GameObject* buildRateStep(engine::Engine& e, engine::GameObject* window, RateApp* app) {
    engine::GameObject* step = OnlineWidgets::panel(e, window, "RateStep", engine::Color::clear());
    question(e, step, "RateQuestion", "rating/Question");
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

// A framed one-line field; Enter sends the comment as the send button does.
engine::TextField* commentField(engine::Engine& e, engine::GameObject* step) {
    engine::GameObject* o = e.createObject("RateComment", step);
    o->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, 50}, {460, 76});
    auto* frame = o->addComponent<engine::UiImage>("panel", engine::Color{0.1f, 0.12f, 0.2f, 1});
    auto* field = o->addComponent<engine::TextField>();
    field->targetGraphic = frame;
    field->maxLength = 140;
    field->placeholder = Terms::Text("rating/CommentHint");
    engine::GameObject* shown = e.createObject("RateCommentText", o);
    shown->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {436, 60});
    auto* text = shown->addComponent<engine::UiText>("", 26);
    text->raycastTarget = false;
    text->alignment = engine::TextAlign::Left;
    text->shrinkToFit = true;
    field->textComponent = text;
    return field;
}

engine::GameObject* buildLowStep(engine::Engine& e, engine::GameObject* window, RateApp* app) {
    engine::GameObject* step =
        OnlineWidgets::panel(e, window, "RateLowStep", engine::Color::clear());
    question(e, step, "RateLowQuestion", "rating/Comment");
    app->commentField = commentField(e, step);
    app->optionalComment = app->commentField->textComponent;
    OnlineWidgets::button(e, step, "RateSendFeedback", {-120, -80}, Terms::Text("rating/Send"),
                          [app] { app->ProcessLowRating(); });
    app->commentField->onSubmit.add([app](const std::string&) { app->ProcessLowRating(); });
    OnlineWidgets::button(e, step, "RateLowDismiss", {120, -80}, Terms::Text("Common/Later"),
                          [app] { app->CloseRateDialog(false); });
    return step;
}

engine::GameObject* buildHighStep(engine::Engine& e, engine::GameObject* window, RateApp* app) {
    engine::GameObject* step =
        OnlineWidgets::panel(e, window, "RateHighStep", engine::Color::clear());
    question(e, step, "RateHighQuestion", "rating/Store");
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
    engine::GameObject* canvas =
        OnlineWidgets::canvas(e, parent, "RateCanvas", OnlineWidgets::kRatingOrder);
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
