/*
 * Looks up texts on their way from the dialogs service to the static dialog calls.
 */
#include "game/ui/ConfirmBoxDialogs.h"

#include "game/ui/ConfirmBox.h"
#include "game/ui/TermKeys.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

std::string shown(const std::string& text) {
    return TermKeys::Contains(text) ? Terms::Text(text) : text;
}

}  // namespace

void ConfirmBoxDialogs::Confirm(const std::string& question, std::function<void()> yes,
                                std::function<void()> no) {
    // Uses the overload without a title, so the title area stays hidden.
    ConfirmBox::Confirm(shown(question), std::move(yes), std::move(no));
}

void ConfirmBoxDialogs::Information(const std::string& message, const std::string& title,
                                    const std::string& pictureResource) {
    // The picture is a resource path, so it skips the lookup.
    ConfirmBox::Information(shown(message), shown(title), pictureResource);
}

}  // namespace Halvo
