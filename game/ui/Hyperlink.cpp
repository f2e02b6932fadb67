/*
 * Passes a non-empty Url to the opener service, looked up anew at each call.
 */
#include "game/ui/Hyperlink.h"

#include "engine/platform/UrlOpener.h"
#include "engine/scene/Engine.h"

namespace Halvo {

bool Hyperlink::OpenUrl() {
    if (Url.empty())
        return false;
    auto* opener = engine().service<engine::UrlOpener>();
    return opener && opener->open(Url);
}

}  // namespace Halvo
