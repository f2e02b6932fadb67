#include "game/ui/SetTextWithVersionNumber.h"

#include "engine/platform/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/persistence/GameConfig.h"

namespace Halvo {

void SetTextWithVersionNumber::awake() {
    if (!text)
        text = gameObject().getComponent<engine::UiText>();
    if (text) {
        text->text = engine::Localization::formatPositional(stringFormat,
                                                            {GameConfig::Of(engine()).versionName});
    }
}

}  // namespace Halvo
