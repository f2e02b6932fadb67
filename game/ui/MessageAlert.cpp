#include "game/ui/MessageAlert.h"

namespace Halvo {
namespace {
bool gHold = false;
}

std::deque<MessageAlert::thisSpecs>& MessageAlert::queue() {
    static std::deque<thisSpecs> alerts;
    return alerts;
}

void MessageAlert::Add(const std::string& message, AlertType type) {
    queue().push_back({message, type});
}

bool MessageAlert::HoldMessages() {
    return gHold;
}

void MessageAlert::HoldMessages(bool hold) {
    gHold = hold;
}

}  // namespace Halvo
