#include "game/online/RateApp.h"

#include "engine/core/Utf8.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiText.h"
#include "game/currency/IapMoney.h"
#include "game/online/AnalyticManager.h"
#include "game/online/ServerAPI.h"
#include "game/persistence/GameConfig.h"
#include "game/services/Services.h"

namespace Halvo {

void RateApp::awake() {
    if (instance && instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
}

void RateApp::onDestroy() {
    if (instance == this)
        instance = nullptr;
}

// An engine that goes away deletes its components without their destroy hooks.
RateApp::~RateApp() {
    if (instance == this)
        instance = nullptr;
}

// An unset or dead handle is skipped, so callers need not test for the optional steps.
void RateApp::show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o)
        o->setActive(on);
}

void RateApp::OpenDialog() {
    if (!instance)
        return;
    show(instance->highRateStep, false);
    show(instance->lowRateStep, false);
    if (instance->commentField)
        instance->commentField->setText("");
    show(instance->rateStep, true);
    show(instance->dialogWindow, true);
}

void RateApp::processChoice(float rate) {
    currentRating = rate;
    show(rateStep, false);
    // The limit itself counts as high: with 0.75, the fourth star (0.8) leads to the high step and
    // the third (0.6) to the low one.
    if (rate >= redirectAbove) {
        const int reward = iapMoneyToRewardRating;
        if (RewardValueText)
            RewardValueText->text = "+" + std::to_string(reward);
        if (!highRateStep) {
            CloseRateDialog(true);
            return;
        }
        show(highRateStep, true);
        show(highRateYesWithReward, reward > 0);
        show(highRateYesWithoutReward, reward <= 0);
        return;
    }
    if (lowRateStep)
        show(lowRateStep, true);
    else
        CloseRateDialog(true);
}

void RateApp::ProcessLowRating() {
    const std::string comment = commentField      ? commentField->text()
                                : optionalComment ? optionalComment->text
                                                  : std::string();
    if (engine::utf8::characters(comment) > 2) {
        if (ServerAPI* api = engine().service<ServerAPI>())
            api->SendFeedback(comment);
    }
    CloseRateDialog(true);
}

void RateApp::ProcessHiRating(bool goToAppStore) {
    const int reward = iapMoneyToRewardRating;
    if (goToAppStore && reward > 0)
        IapMoney::Instance().AddFromRating(reward);
    // Set before closing, because CloseRateDialog puts it in the event.
    goneToAppStore = true;
    CloseRateDialog(true);
    GoToAppStore();
}

void RateApp::CloseRateDialog(bool hasUserRated) {
    show(dialogWindow, false);
    AnalyticManager::Send(
        "rating",
        {{"hasUserRated", hasUserRated}, {"rating", currentRating}, {"appstore", goneToAppStore}});
}

void RateApp::GoToAppStore() {
    // The phone stores' links (market://, the iOS link) have no meaning on a desktop; its
    // store page is the configured https address, opened by the system's browser.
    const std::string& url = GameConfig::Of(engine()).desktopStoreUrl;
    if (url.empty())
        return;
    if (engine::UrlOpener* opener = engine().service<engine::UrlOpener>())
        opener->open(url);
}

}  // namespace Halvo
