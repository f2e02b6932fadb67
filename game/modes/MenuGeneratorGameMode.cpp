/*
 * Fills a scrolling list with an entry for each mode that passes the filters, one entry a frame.
 * Enabling the list first resets the match parameters and runs the owned rewards, then hides the
 * container and hands over to the base class. The routine notes the first entry and that of the
 * mode played last, scrolls by the distance between them, and only then fades the container in.
 */
#include "game/modes/MenuGeneratorGameMode.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/match/Parameters.h"
#include "game/modes/Gamemode.h"
#include "game/modes/GamemodeServices.h"
#include "game/modes/MenuGameModeButton.h"

namespace Halvo {

void MenuGeneratorGameMode::onEnable() {
    // Newly owned unlock rewards enable their modes here, before the entries are filled.
    Parameters::ResetToDefault();
    GamemodeServices::current().runAllActiveRewards();
    if (containerCanvasGroup)
        containerCanvasGroup->alpha = 0;
    // Both pointers refer to entries of an earlier fill, so they are cleared before the base class
    // takes over.
    firstEntry = nullptr;
    lastPlayedEntry = nullptr;
    ScrollViewGenerator::onEnable();
}

bool MenuGeneratorGameMode::listed(GameModesEnum mode) const {
    return std::find(modesToIgnore.begin(), modesToIgnore.end(), mode) == modesToIgnore.end();
}

engine::Routine MenuGeneratorGameMode::ProgressiveInstantiate() {
    int created = 0;
    // A copy: the registry may not change while the list fills over several frames.
    const std::vector<Gamemode*> modes = Gamemode::thisSet();
    for (Gamemode* mode : modes) {
        if (!listed(mode->gameMode) || (!showLockedGamemodes && !mode->isEnabled))
            continue;
        engine::GameObject* entry = CreateEntry(gameModeEntryTemplate);
        if (!entry)
            continue;
        ++created;
        if (auto* button = entry->getComponent<MenuGameModeButton>())
            button->setMode(*mode);
        if (!firstEntry)
            firstEntry = entry;
        if (mode->gameMode == Gamemode::lastPlayed)
            lastPlayedEntry = entry;
        co_await engine::nextFrame();
    }
    // Skipped modes and failed entries are not counted: with 12 modes counted as not hidden and 10
    // entries made, 10 < 12 adds the closing entry.
    if (created < Gamemode::CountWithoutHidden() && moreMessageTemplate.valid())
        CreateEntry(moreMessageTemplate);

    if (scrollRect)
        scrollRect->setEnabled(false);
    if (lastPlayedEntry)
        ScrollTo(lastPlayedEntry);
    co_await engine::nextFrame();
    if (scrollRect)
        scrollRect->setEnabled(true);
    if (engine::CanvasGroup* group = containerCanvasGroup) {
        // The fade starts from the 0 set in onEnable. The lambdas hold the group pointer itself,
        // so they do not depend on this component's field.
        engine().tweens().floatTo([group] { return group->alpha; },
                                  [group](float a) { group->alpha = a; }, 1, 1, group);
    }
}

void MenuGeneratorGameMode::ScrollTo(engine::GameObject* entry) {
    if (!entry || !firstEntry || !scrollRect)
        return;
    // The entries' places come from the layout, which otherwise runs after this frame's updates.
    if (targetContainer) {
        if (auto* layout = targetContainer->getComponent<engine::VerticalLayout>())
            layout->layout();
    }
    auto* from = firstEntry->getComponent<engine::RectTransform>();
    auto* to = entry->getComponent<engine::RectTransform>();
    if (!from || !to)
        return;
    // The difference in y moves the target to where the first entry stood: y 40 and 640 give -600,
    // and the first entry itself gives 0.
    scrollRect->setContentPosition(from->anchoredPosition.y - to->anchoredPosition.y);
    OnScrollCallback();
}

}  // namespace Halvo
