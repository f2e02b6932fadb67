#pragma once

#include "game/services/GameServices.h"

namespace Halvo {

/// The game's dialogs service over the real dialog: confirmations become ConfirmBox
/// questions and information becomes ConfirmBox messages. Questions and messages given as term
/// keys ("Common/quit confirm") are shown in the current language; other texts as they are.
class ConfirmBoxDialogs : public IDialogs {
public:
    void Confirm(const std::string& question, std::function<void()> yes,
                 std::function<void()> no) override;
    void Information(const std::string& message, const std::string& title,
                     const std::string& pictureResource) override;
};

}  // namespace Halvo
