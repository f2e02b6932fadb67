#include "game/currency/UiIapMoneyText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/currency/IapMoney.h"
#include "game/feedback/ExpandAndFade.h"
#include "game/persistence/SaveManager.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

// The balance with the language's digit grouping ("1,000", "1 000").
std::string amountText(int value) {
    if (const auto* localization = Service<engine::Localization>())
        return localization->rules().number(value);
    return std::to_string(value);
}

}  // namespace

void UiIapMoneyText::write(int value) {
    if (engine::UiText* t = text.get())
        t->text = prefix + amountText(value);
}

void UiIapMoneyText::onEnable() {
    IapMoney& account = IapMoney::Instance();
    write(account.valueDisplayed);
    changeListener_ = account.OnChange.add([this](int change) { CheckForChange(change); });
    if (initalBootDone) {
        CheckForChange(0, true);
    } else if (SaveManager::hasLoadedOnce) {
        CheckForChange(0, false);
        initalBootDone = true;
    } else {
        loadListener_ = SaveManager::OnLoadHasFinished().add([this] { SetAfterLoading(); });
    }
}

void UiIapMoneyText::onDisable() {
    IapMoney::Instance().OnChange.remove(changeListener_);
    if (loadListener_)
        SaveManager::OnLoadHasFinished().remove(loadListener_);
    // Zero means no subscription, which the test of loadListener_ above relies on.
    changeListener_ = loadListener_ = 0;
    stopAllRoutines();
}

void UiIapMoneyText::SetAfterLoading() {
    SaveManager::OnLoadHasFinished().remove(loadListener_);
    loadListener_ = 0;
    initalBootDone = true;
    CheckForChange(0, false);
}

void UiIapMoneyText::CheckForChange(int change) {
    CheckForChange(change, true);
}

void UiIapMoneyText::CheckForChange(int, bool playAnimation) {
    IapMoney& account = IapMoney::Instance();
    if (account.Value() != account.valueDisplayed && playAnimation) {
        startRoutine(countTowardsBalance());
        return;
    }
    write(account.Value());
    account.valueDisplayed = account.Value();
}

engine::Routine UiIapMoneyText::countTowardsBalance() {
    co_await engine::waitSeconds(0.3f);
    IapMoney& account = IapMoney::Instance();
    // Read after the wait, so changes made during those 0.3 seconds are part of the same count.
    const int difference = std::abs(account.Value() - account.valueDisplayed);
    if (difference == 0)
        co_return;
    // With the default durations this is 4 / 0.1666, cut to 24 pulses: a difference of 100 gives
    // 24 pulses of about 0.167 s, a difference of 3 gives 3 pulses of 0.5 s.
    const int most = static_cast<int>(animationMaxDuration / iterationMinDuration);
    const int iterations = std::min(difference, most);
    const float iterationDuration =
        std::min(iterationMaxDuration, animationMaxDuration / static_cast<float>(iterations));
    if (ExpandAndFade* pulse = VisualAnimation.get();
        pulse && account.valueDisplayed < account.Value())
        pulse->Play(iterations, iterationDuration);
    const float actualDuration = iterationDuration * static_cast<float>(iterations);
    const float frame = std::max(engine().clock().deltaTime(), 1e-4f);
    // At 60 frames a second 4 seconds hold 240 frames: a difference of 1000 moves 4 per frame,
    // while 100 gives 0 and falls to the branch below, which moves 1 every 0.04 s.
    int stepSize = static_cast<int>(
        std::floor(static_cast<float>(difference) / (animationMaxDuration / frame)));
    float stepTime = frame;
    if (stepSize <= 1) {
        stepSize = 1;
        stepTime = actualDuration / static_cast<float>(difference);
    }
    // The balance is read again on each pass, so the count follows a change made meanwhile, and
    // the smaller last step keeps it from overshooting.
    while (account.valueDisplayed != account.Value()) {
        const int remaining = account.Value() - account.valueDisplayed;
        const int step = std::min(stepSize, std::abs(remaining));
        account.valueDisplayed += remaining > 0 ? step : -step;
        write(account.valueDisplayed);
        co_await engine::waitSeconds(stepTime);
    }
}

}  // namespace Halvo
