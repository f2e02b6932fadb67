#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/modes/GameModesEnum.h"
#include "game/ui/ScrollViewGenerator.h"

namespace engine {
class CanvasGroup;
}

namespace Halvo {

/// The mode list: one entry per mode in catalogue order, made one a frame, scrolled to the
/// mode played last and faded in, with a closing entry when some of the player's modes are
/// not listed.
class MenuGeneratorGameMode : public ScrollViewGenerator {
public:
    /// The list's group, faded in once it is filled; optional.
    engine::CanvasGroup* containerCanvasGroup = nullptr;
    /// One entry; its root carries a MenuGameModeButton.
    engine::Template gameModeEntryTemplate;
    /// The closing entry telling that more modes exist.
    engine::Template moreMessageTemplate;
    bool showLockedGamemodes = true;
    std::vector<GameModesEnum> modesToIgnore;
    engine::GameObject* firstEntry = nullptr;
    engine::GameObject* lastPlayedEntry = nullptr;

    /// Lets the owned rewards unlock their modes, hides the list and rebuilds it.
    void onEnable() override;
    engine::Routine ProgressiveInstantiate() override;
    /// Scrolls so that `entry` takes the place of the first entry.
    void ScrollTo(engine::GameObject* entry);

private:
    bool listed(GameModesEnum mode) const;
};

}  // namespace Halvo
