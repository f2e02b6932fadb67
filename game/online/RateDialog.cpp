#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/online/RateApp.h"
#include "game/ui/DialogStyle.h"
#include "game/ui/OnlineWidgets.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

constexpr engine::Color kDim{0, 0, 0, 0.85f};
// Every step fits one framed box: the question at the top, the controls under it.
constexpr engine::Vec2 kBoxSize{500, 430};
constexpr float kQuestionY = 135, kButtonsY = -150;

// A step's question: a sentence that wraps inside a box tall enough for three lines.
void question(engine::Engine& e, engine::GameObject* step, const char* name, const char* key) {
    engine::UiText* text = OnlineWidgets::label(e, step, name, Terms::Text(key), kQuestionY, 28);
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
        auto* b = OnlineWidgets::button(e, step, kStars[i], {-184.0f + 92.0f * i, 0},
                                        std::to_string(i + 1),
                                        [app, rating] { app->processChoice(rating); });
        b->gameObject().getComponent<engine::RectTransform>()->sizeDelta = {84, 84};
    }
    OnlineWidgets::button(e, step, "RateDismiss", {0, kButtonsY}, Terms::Text("Common/Later"),
                          [app] { app->CloseRateDialog(false); });
    return step;
}

// A framed one-line field; Enter sends the comment as the send button does.
engine::TextField* commentField(engine::Engine& e, engine::GameObject* step) {
    engine::GameObject* o = e.createObject("RateComment", step);
    o->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {460, 76});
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
    OnlineWidgets::button(e, step, "RateSendFeedback", {-120, kButtonsY},
                          Terms::Text("rating/Send"), [app] { app->ProcessLowRating(); });
    app->commentField->onSubmit.add([app](const std::string&) { app->ProcessLowRating(); });
    OnlineWidgets::button(e, step, "RateLowDismiss", {120, kButtonsY}, Terms::Text("Common/Later"),
                          [app] { app->CloseRateDialog(false); });
    return step;
}

engine::GameObject* buildHighStep(engine::Engine& e, engine::GameObject* window, RateApp* app) {
    engine::GameObject* step =
        OnlineWidgets::panel(e, window, "RateHighStep", engine::Color::clear());
    question(e, step, "RateHighQuestion", "rating/Store");
    app->RewardValueText = OnlineWidgets::label(e, step, "RateRewardValue", "", 10);
    app->highRateYesWithReward =
        &OnlineWidgets::button(e, step, "RateYesWithReward", {-120, kButtonsY},
                               Terms::Text("Common/Yes"), [app] { app->ProcessHiRating(true); })
             ->gameObject();
    app->highRateYesWithoutReward =
        &OnlineWidgets::button(e, step, "RateYesWithoutReward", {-120, kButtonsY},
                               Terms::Text("Common/Yes"), [app] { app->ProcessHiRating(false); })
             ->gameObject();
    OnlineWidgets::button(e, step, "RateHighDismiss", {120, kButtonsY}, Terms::Text("Common/Later"),
                          [app] { app->CloseRateDialog(false); });
    return step;
}

}  // namespace

RateApp* BuildRateDialog(engine::Engine& e, engine::GameObject* parent) {
    engine::GameObject* canvas =
        OnlineWidgets::canvas(e, parent, "RateCanvas", OnlineWidgets::kRatingOrder);
    engine::GameObject* window = OnlineWidgets::panel(e, canvas, "RateDialog", kDim);
    engine::RectTransform* box =
        Widgets::element(e, window, "RateBox", {0.5f, 0.5f}, {0, 0}, kBoxSize);
    DialogStyle::frame(box)->raycastTarget = false;
    auto* app = canvas->addComponent<RateApp>();
    app->dialogWindow = window;
    app->rateStep = buildRateStep(e, &box->gameObject(), app);
    app->lowRateStep = buildLowStep(e, &box->gameObject(), app);
    app->highRateStep = buildHighStep(e, &box->gameObject(), app);
    window->setActive(false);
    return app;
}

}  // namespace Halvo
