#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Halvo {

/// The modal dialog: Yes/No questions (optionally with the currency as the Yes button) and
/// information and reward messages with a Continue button. While a question or an information
/// message is open the game's time scale is 0. Reached through its static operations.
class ConfirmBox {
public:
    using Action = std::function<void()>;

    enum class MessageType { Information = 0, Error = 1, Reward = 2 };

    /// A message waiting for the dialog.
    struct Message {
        MessageType messageType = MessageType::Information;
        std::string message;
        std::string title;
        std::string imageRessource;
    };

    /// A Yes/No question with the plain Yes button; dropped when the dialog is already open.
    static void Confirm(const std::string& question, const std::string& title, Action yesAction,
                        Action noAction);
    static void Confirm(const std::string& question, Action yesAction, Action noAction);
    /// A Yes/No question whose Yes button is the currency button labelled "x" + IapValue.
    static void IapSpendConfirm(const std::string& question, int IapValue, Action yesAction,
                                Action noAction);
    /// Queues an information message (shown at once when nothing else is open).
    static void Information(const std::string& message, const std::string& title = "",
                            const std::string& spriteRessource = "");
    /// Queues a reward message; it does not pause the game.
    static void NewReward(const std::string& message, const std::string& title = "");
    /// Closes an open dialog as if No was pressed; false when none was open.
    static bool ForceClose();
    /// Whether the dialog is open.
    static bool IsOpen();

    /// Messages waiting for the dialog, oldest first.
    static std::deque<Message>& informationQueue();
};

}  // namespace Halvo
