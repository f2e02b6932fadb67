#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Halvo {

/// A language button's behaviour: pressing it makes `language` (a name or a code) the current
/// language, kept for the next start.
class LanguageSwitch : public engine::Component {
public:
    std::string language;

    /// Bound to the button: switches to `language`. False when it is unknown.
    bool ApplyLanguage();
};

}  // namespace Halvo
