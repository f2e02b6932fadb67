/*
 * Passes a non-empty language to Terms and returns its answer.
 */
#include "game/ui/LanguageSwitch.h"

#include "game/ui/Terms.h"

namespace Halvo {

bool LanguageSwitch::ApplyLanguage() {
    return !language.empty() && Terms::ChooseLanguage(language);
}

}  // namespace Halvo
