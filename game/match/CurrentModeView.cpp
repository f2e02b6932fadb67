/*
 * Copies the current mode's figures by value, so a view already read does not follow later changes
 * in the mode. Without a current mode the member defaults stand, and name is "None".
 */
#include "game/match/CurrentModeView.h"

#include "game/modes/Gamemode.h"

namespace Halvo {

CurrentModeView CurrentModeView::read() {
    const Gamemode* mode = Gamemode::currentMode;
    if (!mode)
        return {};
    CurrentModeView view;
    view.isTutorial = mode->gameMode == GameModesEnum::Tutorial;
    view.isBenchmark = mode->gameMode == GameModesEnum::Benchmark;
    view.hasStages = mode->hasStages;
    view.bestScore = mode->currentUserHiScore;
    view.lastBeatenStage = mode->LastBeatenStage();
    view.lastStageProgress = static_cast<float>(mode->LastStageProgress());
    view.name = GameModesEnumName(mode->gameMode);
    return view;
}

}  // namespace Halvo
