#include "game/ui/MessageAlert.h"

#include "engine/scene/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiText.h"
#include "game/services/AudioChannels.h"
#include "game/services/Services.h"
#include "game/ui/ExtensionMethods.h"

namespace Halvo {
namespace {

bool gHold = false;
// Real seconds between two looks at the banner: the game's clock may stand still.
constexpr float kCheckInterval = 0.3f;

}  // namespace

std::deque<MessageAlert::thisSpecs>& MessageAlert::queue() {
    static std::deque<thisSpecs> alerts;
    return alerts;
}

void MessageAlert::Add(const std::string& message, AlertType type) {
    queue().push_back({message, type});
    if (instance)
        instance->DisplayNext();
}

bool MessageAlert::HoldMessages() {
    return gHold;
}

void MessageAlert::HoldMessages(bool hold) {
    gHold = hold;
    if (!hold && instance)
        instance->DisplayNext();
}

MessageAlert::~MessageAlert() {
    // The engine frees its objects without their destroy hooks when it goes away itself.
    if (instance == this)
        instance = nullptr;
}

void MessageAlert::awake() {
    if (instance && instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    // Stays false on a later copy, so that copy's start, should it still run, takes nothing from
    // the queue.
    primary_ = true;
}

void MessageAlert::start() {
    // Alerts raised before the banner existed wait for it.
    if (primary_)
        DisplayNext();
}

void MessageAlert::onDestroy() {
    if (instance == this)
        instance = nullptr;
}

bool MessageAlert::IsShowing() const {
    return anim && anim->isPlaying();
}

void MessageAlert::DisplayNext() {
    // A refused call leaves the queue untouched, so the alert waits for the next call that passes.
    if (gHold || IsShowing() || queue().empty() || !isActiveAndEnabled())
        return;
    // Copied out first, because pop_front destroys the element that front refers to.
    thisSpecs next = queue().front();
    queue().pop_front();
    startRoutine(Show(std::move(next)));
}

engine::Routine MessageAlert::Show(thisSpecs alert) {
    if (messageUI)
        messageUI->text = alert.message;
    SetStyle(alert.type);
    if (anim)
        anim->play();
    IAudioChannels* audio = engine().service<IAudioChannels>();
    if (!audioSource.empty() && audio)
        ExtensionMethods::PlayAsEffect(audio->clipNamed(audioSource));
    do {
        co_await engine::waitRealSeconds(kCheckInterval);
    } while (IsShowing());
    DisplayNext();
}

void MessageAlert::SetStyle(AlertType type) {
    engine::GameObject* shown = StyleInformation;
    if (type == AlertType::Error)
        shown = StyleError;
    else if (type == AlertType::Achievement)
        shown = StyleAchievement;
    else if (type == AlertType::DailyObjective)
        shown = StyleDailyObjectivet;
    for (engine::GameObject* style :
         {StyleInformation, StyleError, StyleAchievement, StyleDailyObjectivet}) {
        if (style)
            style->setActive(style == shown);
    }
}

}  // namespace Halvo
