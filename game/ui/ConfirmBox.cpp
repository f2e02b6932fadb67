#include "game/ui/ConfirmBox.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/services/ResourceLoader.h"
#include "game/ui/DialogStyle.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

void setActive(engine::GameObject* o, bool on) {
    if (o)
        o->setActive(on);
}

void setText(engine::UiText* t, const std::string& text) {
    if (t)
        t->text = text;
}

// A question nobody can see must not wait for an answer that never comes.
bool canAsk(const std::string& question) {
    if (!ConfirmBox::instance) {
        engine::Log::warning("ConfirmBox: no dialog to ask \"{}\"", question);
        return false;
    }
    return !ConfirmBox::instance->open();
}

}  // namespace

// The queue belongs to the class, not to a dialog, and is built on first use, so messages can be
// added before a dialog exists.
std::deque<ConfirmBox::Message>& ConfirmBox::informationQueue() {
    static std::deque<Message> queue;
    return queue;
}

void ConfirmBox::Confirm(const std::string& question, const std::string& title, Action yesAction,
                         Action noAction) {
    if (!canAsk(question))
        return;
    // Both Yes buttons are set for each question, because the last one may have left the other
    // button showing.
    setActive(instance->yesButton, true);
    setActive(instance->IapMoneyButton, false);
    instance->Ask(question, std::move(yesAction), std::move(noAction), title);
}

void ConfirmBox::Confirm(const std::string& question, Action yesAction, Action noAction) {
    Confirm(question, "", std::move(yesAction), std::move(noAction));
}

void ConfirmBox::IapSpendConfirm(const std::string& question, int IapValue, Action yesAction,
                                 Action noAction) {
    if (!canAsk(question))
        return;
    setActive(instance->yesButton, false);
    setActive(instance->IapMoneyButton, true);
    // The price as a count of the currency: "×5".
    setText(instance->IapMoneyText, "\u00d7" + std::to_string(IapValue));
    instance->Ask(question, std::move(yesAction), std::move(noAction));
}

void ConfirmBox::Information(const std::string& message, const std::string& title,
                             const std::string& spriteRessource) {
    informationQueue().push_back({MessageType::Information, message, title, spriteRessource});
    // A message leaves the queue when it is shown, so the queue holds just those still waiting. If
    // the dialog is open, the new one stays here until Close fetches it.
    if (informationQueue().size() == 1 && instance && !instance->open())
        instance->information();
}

void ConfirmBox::NewReward(const std::string& message, const std::string& title) {
    informationQueue().push_back({MessageType::Reward, message, title, ""});
    if (informationQueue().size() == 1 && instance && !instance->open())
        instance->information();
}

bool ConfirmBox::ForceClose() {
    if (!IsOpen())
        return false;
    instance->NoClicked();
    return true;
}

bool ConfirmBox::IsOpen() {
    return instance && instance->open();
}

bool ConfirmBox::open() const {
    return dialogWindow && dialogWindow->activeInHierarchy();
}

void ConfirmBox::Ask(const std::string& question, Action yesAction, Action noAction,
                     const std::string& title) {
    if (open())
        return;
    Reset();
    initialTimeScale = engine().clock().timeScale();
    if (noAction)
        onNo = std::move(noAction);
    relabel();
    setActive(yesnoButtons, true);
    setActive(continueButton, false);
    setText(quesionUI, question);
    showTitle(title);
    fitQuestion();
    setActive(dialogWindow, true);
    onYes = std::move(yesAction);
    setTimeScale(0);
}

void ConfirmBox::information() {
    Reset();
    if (informationQueue().empty()) {
        Close();
        return;
    }
    initialTimeScale = engine().clock().timeScale();
    relabel();
    setActive(yesnoButtons, false);
    setActive(continueButton, true);
    setActive(dialogWindow, true);
    const Message next = informationQueue().front();
    informationQueue().pop_front();
    setText(quesionUI, next.message);
    showTitle(next.title);
    showPicture(next.imageRessource);
    fitQuestion();
    if (next.messageType == MessageType::Reward) {
        // A reward message leaves the time alone, so its Continue must not give back a time
        // scale it never took: one read during a paused match's way out to the menu would
        // freeze the menu.
        stoppedTime_ = false;
        for (engine::GameObject* o : ToActivateOnReward)
            setActive(o, true);
    } else {
        setTimeScale(0);
    }
}

void ConfirmBox::YesClicked() {
    // Closing may open the next message, which forgets the actions of this one.
    Action action = std::move(onYes);
    Close();
    if (action)
        action();
}

void ConfirmBox::NoClicked() {
    // Taken out before Close for the same reason as in YesClicked. For a message the action is
    // empty, so Continue only closes.
    Action action = std::move(onNo);
    Close();
    if (action)
        action();
}

void ConfirmBox::Close() {
    setText(quesionUI, "???");
    setText(titleUI, "");
    if (messageImage)
        messageImage->gameObject().setActive(false);
    setActive(dialogWindow, false);
    if (stoppedTime_)
        setTimeScale(initialTimeScale);
    stoppedTime_ = false;
    if (!informationQueue().empty())
        information();
}

void ConfirmBox::Reset() {
    onYes = nullptr;
    onNo = nullptr;
    for (engine::GameObject* o : ToActivateOnReward)
        setActive(o, false);
}

void ConfirmBox::relabel() {
    for (auto& [label, key] : localizedLabels)
        setText(label, Terms::Text(key));
}

// The question's row grows with its text, so a one-line question is not lost in an empty box
// and a long message keeps its last lines.
void ConfirmBox::fitQuestion() {
    if (quesionUI)
        DialogStyle::fitMessage(*quesionUI);
}

void ConfirmBox::showTitle(const std::string& title) {
    setText(titleUI, title);
    setActive(titleArea, !title.empty());
}

void ConfirmBox::showPicture(const std::string& path) {
    if (!messageImage)
        return;
    // An empty path, as reward messages have, or a picture that cannot be loaded hides the image
    // object instead of leaving an old picture up.
    const bool found = !path.empty() && ResourceLoader::Picture(path) != nullptr;
    if (found)
        messageImage->sprite = path;
    messageImage->gameObject().setActive(found);
}

void ConfirmBox::setTimeScale(float scale) {
    if (scale == 0)
        stoppedTime_ = true;
    engine().clock().setTimeScale(scale);
}

ConfirmBox::~ConfirmBox() {
    // The engine frees its objects without their destroy hooks when it goes away itself.
    if (instance == this)
        instance = nullptr;
}

void ConfirmBox::awake() {
    if (instance && instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    primary_ = true;
    engine::GameObject* root = &gameObject();
    // Climbs to the topmost parent, so that the whole tree holding the dialog is kept across scene
    // loads.
    while (root->parent())
        root = root->parent();
    engine().dontDestroyOnLoad(root);
}

void ConfirmBox::start() {
    // Messages raised before the dialog existed wait for it.
    if (primary_ && !open() && !informationQueue().empty())
        information();
}

void ConfirmBox::onDestroy() {
    if (instance != this)
        return;
    if (open() && stoppedTime_)
        setTimeScale(initialTimeScale);
    instance = nullptr;
}

}  // namespace Halvo
