#pragma once

#include <string>
#include <vector>

#include "engine/platform/SocialTypes.h"

namespace engine {

/// The part of a whole ranking (best first) that `query` shows: its first maxResults
/// entries, or for a player-centred query a window of that size with the player `userId` in
/// the middle, pushed inwards at either end of the board (the top when the player is absent).
std::vector<ScoreEntry> scoreWindow(const std::vector<ScoreEntry>& ranking, const ScoreQuery& query,
                                    const std::string& userId);

}  // namespace engine
