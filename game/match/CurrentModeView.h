#pragma once

#include <string>

namespace Halvo {

/// What the match reads of the mode it plays: taken from the current mode, or defaults when
/// no mode has been chosen (a bare match in tests or the runner).
struct CurrentModeView {
    bool isTutorial = false;
    bool isBenchmark = false;
    bool hasStages = false;
    int bestScore = 0;
    int lastBeatenStage = 0;
    float lastStageProgress = 0;
    std::string name = "None";

    static CurrentModeView read();
};

}  // namespace Halvo
