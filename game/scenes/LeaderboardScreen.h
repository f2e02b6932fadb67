#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

class PersistentLeaderboard;

/// Builds the leaderboard window, hidden, on its own canvas over the current scene's
/// interface (under the dialogs). See PersistentLeaderboard for its names.
PersistentLeaderboard* buildLeaderboardScreen(engine::Engine& e);

/// Registers the maker of that window in `e` (LeaderboardWindowMaker), for the root's services.
void registerLeaderboardWindowMaker(engine::Engine& e);

}  // namespace Halvo
