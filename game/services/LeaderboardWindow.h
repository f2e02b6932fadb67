#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

/// Makes the leaderboard window in the current scene of an engine, for whoever opens a board
/// there first. The scenes register it; the root's services reach it through the registry.
class LeaderboardWindowMaker {
public:
    virtual ~LeaderboardWindowMaker() = default;
    /// Builds the window in `engine`'s current scene.
    virtual void makeIn(engine::Engine& engine) = 0;
};

}  // namespace Halvo
