#include "game/shell/MenuGeneratorDailyObjective.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/match/Timer.h"
#include "game/modes/Gamemode.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/Objective.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/ExtensionMethods.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

void write(engine::Handle<engine::UiText>& to, const std::string& text) {
    if (to)
        to->text = text;
}

void show(engine::Handle<engine::GameObject>& o, bool on) {
    if (o)
        o->setActive(on);
}

// Rounds down, so a goal just short of done does not read 100%: 0.996 gives 99.6 and then "99%". A
// daily entry without its objective counts as 0.
std::string wholePercent(DailyObjective& d) {
    const float overall = d.objective ? d.objective->getOverallCompletion() : 0;
    return std::to_string(static_cast<long long>(std::floor(overall * 100))) + "%";
}

// A paused match still counts as a match. Without a root object or its state machine the answer is
// false, which hides the challenges' progress.
bool inMatch() {
    const GameManager* root = GameManager::instance;
    return root && root->State &&
           (root->State->IsCurrentState(GameStates::Playing) ||
            root->State->IsCurrentState(GameStates::Pause));
}

// The names of the modes a restricted challenge counts in, in catalogue order.
std::string allowedModes(const DailyObjective& d, engine::Color separator) {
    std::string out;
    // Goes in front of each listed mode but the first, so two modes read "A • B" with no bullet at
    // either end.
    const std::string bullet = ExtensionMethods::Colorize(" • ", separator);
    for (const Gamemode* m : Gamemode::thisSet()) {
        bool listed = false;
        for (GameModesEnum e : d.activeInGamemodes)
            listed = listed || e == m->gameMode;
        if (!listed)
            continue;
        out += (out.empty() ? "" : bullet) + m->modeName;
    }
    return out;
}

}  // namespace

void MenuGeneratorDailyObjective::onEnable() {
    auto& cumulative = DailyObjective::ActiveList(DailyObjectiveType::Cumulative);
    focus_ = engine().input().focusChanged.add([this](bool gained) { onFocus(gained); });
    show(noObjectives, cumulative.empty());
    showWhyNoObjectives();
    if (DayManager* days = DayManager::Instance(); days && !checkEnded_)
        checkEnded_ = days->OnCheckEnded.add([this] { showWhyNoObjectives(); });
    for (Object& box : objectiveBoxes)
        show(box, !cumulative.empty());
    if (cumulative.empty())
        return;
    fillCumulative(*cumulative.front());
    auto& challenges = DailyObjective::ActiveList(DailyObjectiveType::Challenge);
    fillChallenge(challenges.size() > 0 ? challenges[0] : nullptr,
                  {Challenge1Text, Challenge1AllowedGamemodes, Challenge1CompletionText,
                   Challenge1IapMoneyValue, Challenge1CompletionImage});
    fillChallenge(challenges.size() > 1 ? challenges[1] : nullptr,
                  {Challenge2Text, Challenge2AllowedGamemodes, Challenge2CompletionText,
                   Challenge2IapMoneyValue, Challenge2CompletionImage});
    write(GlobalIapMoneyValue, "+" + std::to_string(DailyObjective::GlobalCompletionIapBonus));
    show(GlobalCompletionImage, DailyObjective::globalCompleted);
    armCountdown();
    if (DayManager* days = DayManager::Instance())
        dayChanged_ = days->OnDayChanged.add([this](int day) { ReloadMainMenu(day); });
}

void MenuGeneratorDailyObjective::fillCumulative(DailyObjective& d) {
    write(CumulativeText, d.objective ? d.objective->description : "");
    write(CumulativeIapMoneyValue,
          "+" + std::to_string(DailyObjective::IapMoneyValue(DailyObjectiveType::Cumulative)));
    // The completion image and the percentage exclude each other: a finished objective shows the
    // image, an unfinished one the number.
    show(CumulativeCompletionImage, d.completed);
    write(CumulativeCompletionText, wholePercent(d));
    if (CumulativeCompletionText)
        CumulativeCompletionText->setEnabled(!d.completed);
}

// `f` holds references to the panel's own handles, so one body serves both challenge boxes. The
// progress text needs an unfinished challenge and a match: at 0.25 it reads "25%" while playing or
// paused and is hidden in the menus.
void MenuGeneratorDailyObjective::fillChallenge(DailyObjective* d, ChallengeFields f) {
    if (!d)
        return;
    write(f.text, d->objective ? d->objective->description : "");
    const bool restricted = d->haveGamemodeFilter;
    if (restricted)
        write(f.allowedGamemodes, allowedModes(*d, allowedGamemodesSeparator));
    if (f.allowedGamemodes)
        f.allowedGamemodes->gameObject().setActive(restricted);
    write(f.iapMoneyValue,
          "+" + std::to_string(DailyObjective::IapMoneyValue(DailyObjectiveType::Challenge)));
    show(f.completionImage, d->completed);
    const bool progressShown = !d->completed && inMatch();
    if (f.completionText) {
        f.completionText->gameObject().setActive(progressShown);
        if (progressShown)
            f.completionText->text = wholePercent(*d);
    }
}

// The countdown starts when it is made active: it runs with the duration set here.
void MenuGeneratorDailyObjective::armCountdown() {
    Timer* timer = TimeLeft.get();
    if (!timer)
        return;
    // The extra 120 makes the countdown end after the reset and not right at it: with 3600 left
    // the duration is 3720.
    timer->timerDuration =
        static_cast<float>(DayManager::getRemainingTimeUntilReset().count()) + 120;
    timer->TimerReset();
    timer->TimerStart();
    // Captures nothing and looks the manager up at expiry, so no pointer to it is held while the
    // timer runs.
    expiry_ = timer->onExpireAddCallback([] {
        if (DayManager* days = DayManager::Instance())
            days->DayChangedCheckAsynchronous();
    });
}

void MenuGeneratorDailyObjective::onDisable() {
    if (Timer* timer = TimeLeft.get(); timer && expiry_)
        timer->onExpireRemoveCallback(expiry_);
    expiry_ = 0;
    if (DayManager* days = DayManager::Instance(); days && dayChanged_)
        days->OnDayChanged.remove(dayChanged_);
    dayChanged_ = 0;
    engine().input().focusChanged.remove(focus_);
    focus_ = 0;
    if (DayManager* days = DayManager::Instance(); days && checkEnded_)
        days->OnCheckEnded.remove(checkEnded_);
    checkEnded_ = 0;
}

// While the day has no goals, say whether they are on their way or no server answered, so the
// player does not wait for what cannot come.
void MenuGeneratorDailyObjective::showWhyNoObjectives() {
    engine::UiText* text = noObjectivesText.get();
    if (!text)
        return;
    const DayManager* days = DayManager::Instance();
    text->text =
        Terms::Text(days && days->serverUnreachable() ? "daily/Unreachable" : "daily/None");
}

// Losing focus does nothing, and regaining it acts only on the main menu, so a match in progress
// is left alone.
void MenuGeneratorDailyObjective::onFocus(bool gained) {
    const GameManager* root = GameManager::instance;
    if (!gained || !root || !root->State || !root->State->IsCurrentState(GameStates::MainMenu))
        return;
    ConfirmBox::ForceClose();
    GameManager::GoToMainMenu();
}

// The day number is not used; the parameter is there to fit the day event.
void MenuGeneratorDailyObjective::ReloadMainMenu(int) {
    engine::Log::message("Reload Main Menu");
    GameManager::GoToMainMenu();
}

}  // namespace Halvo
