#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class Gamemode;
class MenuGeneratorLeaderboard;

/// The leaderboard window of the current scene, made the first time it is asked for. The
/// window "Leaderboard" holds the title "Leaderboard/Title", the close button
/// "Leaderboard/Close", the message "Leaderboard/Message" and the list "Leaderboard/List" of
/// lines "Leaderboard/Line<position>".
class PersistentLeaderboard : public engine::Component {
public:
    /// The first one alive; a later copy destroys its own object.
    static inline PersistentLeaderboard* instance = nullptr;
    /// Makes the window in a scene (set by the scene code).
    static inline std::function<PersistentLeaderboard*(engine::Engine&)> build;

    MenuGeneratorLeaderboard* leaderboardWindow = nullptr;
    engine::GameObject* contentWindow = nullptr;

    /// Shows the window on `gamemode`'s board (the last played mode when null), making the
    /// window first when the scene has none.
    static void DisplayLeaderboard(Gamemode* gamemode);

    void awake() override;
    void onDestroy() override;
    ~PersistentLeaderboard() override;
};

}  // namespace Halvo
