#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Halvo {

/// A link a button opens in the browser (or the store) through the platform's URL opener.
class Hyperlink : public engine::Component {
public:
    std::string Url;

    /// Hands Url to the platform's opener; nothing when it is empty or there is no opener.
    /// True when the opener took it.
    bool OpenUrl();
};

}  // namespace Halvo
