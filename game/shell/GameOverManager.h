#pragma once

#include <string>

namespace Halvo {

/// What the game-over screen shows of the last match, handed over by the match at its game
/// over.
struct GameOverManager {
    static inline bool isSessionSuccess = false;
    static inline int score = 0;
    static inline std::string completionInfo;
};

}  // namespace Halvo
