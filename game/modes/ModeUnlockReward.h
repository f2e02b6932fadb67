#pragma once

#include <functional>
#include <string>

namespace Halvo {

/// The reward that unlocks a locked mode, as the mode describes it; the reward catalogue turns
/// it into a real reward (type Gamemode, always active, one rank).
struct ModeUnlockReward {
    int id = 0;  ///< 10000 + 1000 × difficulty + mode number
    int rank = 1;
    int revealAtLevel = 0;
    std::string textHidden;
    std::string textRevealed;
    std::string textHelp;
    int IapMoneyCost = 0;  ///< 0 = free
    bool isAlwaysActive = true;
    std::string nameOfSpriteResourceInUi;
    std::function<void()> activeAction;  ///< enables the mode
    /// The three texts again in the current language, after a change of language.
    std::function<ModeUnlockReward()> texts;
};

}  // namespace Halvo
