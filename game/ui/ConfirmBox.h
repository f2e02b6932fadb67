#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

/// The modal dialog: Yes/No questions (optionally with the currency as the Yes button) and
/// information and reward messages with a Continue button. While a question or an information
/// message is open the game's time scale is 0. Reached through its static operations; one for
/// the whole run: the first one created takes `instance`, a later copy destroys its own object
/// at once, and the dialog survives scene loads.
class ConfirmBox : public engine::Component {
public:
    using Action = std::function<void()>;

    enum class MessageType : std::int32_t { Information = 0, Error = 1, Reward = 2 };

    /// A message waiting for the dialog.
    struct Message {
        MessageType messageType = MessageType::Information;
        std::string message;
        std::string title;
        std::string imageRessource;
    };

    /// The live dialog; null before the first one is created and after it is gone.
    static inline ConfirmBox* instance = nullptr;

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

    // Scene links, set by the builder before the component is created.
    engine::GameObject* dialogWindow = nullptr;
    engine::UiText* titleUI = nullptr;
    engine::UiText* quesionUI = nullptr;
    engine::UiImage* messageImage = nullptr;
    engine::GameObject* titleArea = nullptr;
    engine::GameObject* yesnoButtons = nullptr;
    engine::GameObject* continueButton = nullptr;
    engine::GameObject* yesButton = nullptr;
    engine::GameObject* IapMoneyButton = nullptr;
    engine::UiText* IapMoneyText = nullptr;
    std::vector<engine::GameObject*> ToActivateOnReward;
    /// Button labels and their term keys, read again each time the dialog opens so that the
    /// labels follow a change of language.
    std::vector<std::pair<engine::UiText*, std::string>> localizedLabels;

    Action onYes;
    Action onNo;
    float initialTimeScale = 1;

    /// The common part of the questions: dropped when open, otherwise opens the Yes/No group
    /// with `question` and `title` and stops the game's time.
    void Ask(const std::string& question, Action yesAction, Action noAction,
             const std::string& title = "");
    /// Shows the next queued message, or closes when none waits.
    void information();
    /// Close, then the Yes action (bound to the Yes buttons).
    void YesClicked();
    /// Close, then the No action (bound to No and Continue).
    void NoClicked();
    /// Hides the dialog, gives the time scale back and opens the next waiting message.
    void Close();
    /// Forgets the actions and hides the reward decorations.
    void Reset();
    /// Whether this dialog's window is open.
    bool open() const;

    ~ConfirmBox() override;
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();
    void showTitle(const std::string& title);
    void fitQuestion();
    void showPicture(const std::string& path);
    void setTimeScale(float scale);
    bool primary_ = false;
    /// This opening stopped the time, so closing gives back initialTimeScale.
    bool stoppedTime_ = false;
};

}  // namespace Halvo
