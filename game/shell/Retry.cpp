/*
 * Sets the button's icon and usability once, at start, from the result of the last played mode,
 * and plays that mode on request. Play depends on the mode that start found.
 */
#include "game/shell/Retry.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/modes/Gamemode.h"

namespace Halvo {

void Retry::disable() {
    if (iconRetry)
        iconRetry->setActive(false);
    if (iconNext)
        iconNext->setActive(false);
    if (button)
        button->interactable = false;
}

void Retry::start() {
    lastGamemode = Gamemode::lastPlayed == GameModesEnum::Null
                       ? nullptr
                       : Gamemode::getByGameModeAndDifficulty(Gamemode::lastPlayed, 0);
    if (!lastGamemode) {
        disable();
        return;
    }
    const bool next = lastGamemode->hasStages && lastGamemode->consecutiveLoss == 0;
    if (iconNext)
        iconNext->setActive(next);
    if (iconRetry)
        iconRetry->setActive(!next);
    // With RetryOnFailOnly, a won stage or a mode without stages disables the button; a staged
    // mode with consecutiveLoss 2 keeps it usable with the retry icon, unless the mode is hidden.
    const bool failedStage = lastGamemode->hasStages && lastGamemode->consecutiveLoss > 0;
    const bool playable = !lastGamemode->hideToPlayer && (!RetryOnFailOnly || failedStage);
    if (!playable)
        disable();
    else if (button)
        button->interactable = true;
}

void Retry::Play() {
    const auto frame = static_cast<long long>(engine().clock().frameCount());
    if (!lastGamemode || playedFrame_ == frame)
        return;
    // Stored before the mode is played, so a repeated call in this frame is already refused.
    playedFrame_ = frame;
    lastGamemode->Play();
}

}  // namespace Halvo
