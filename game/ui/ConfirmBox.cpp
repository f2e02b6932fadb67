#include "game/ui/ConfirmBox.h"

#include "engine/core/Log.h"

namespace Halvo {

std::deque<ConfirmBox::Message>& ConfirmBox::informationQueue() {
    static std::deque<Message> queue;
    return queue;
}

void ConfirmBox::Confirm(const std::string& question, const std::string&, Action, Action) {
    engine::Log::warning("ConfirmBox: no dialog to ask \"{}\"", question);
}

void ConfirmBox::Confirm(const std::string& question, Action yesAction, Action noAction) {
    Confirm(question, "", std::move(yesAction), std::move(noAction));
}

void ConfirmBox::IapSpendConfirm(const std::string& question, int, Action yesAction,
                                 Action noAction) {
    Confirm(question, "", std::move(yesAction), std::move(noAction));
}

void ConfirmBox::Information(const std::string& message, const std::string& title,
                             const std::string& spriteRessource) {
    informationQueue().push_back({MessageType::Information, message, title, spriteRessource});
}

void ConfirmBox::NewReward(const std::string& message, const std::string& title) {
    informationQueue().push_back({MessageType::Reward, message, title, ""});
}

bool ConfirmBox::ForceClose() {
    return false;
}

bool ConfirmBox::IsOpen() {
    return false;
}

}  // namespace Halvo
