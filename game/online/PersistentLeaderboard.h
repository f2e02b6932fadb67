#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Halvo {

class Gamemode;
class MenuGeneratorLeaderboard;

/// The leaderboard window of the current scene (made by buildLeaderboardScreen). The window
/// "Leaderboard" holds the title "Leaderboard/Title", the close button "Leaderboard/Close", the
/// message "Leaderboard/Message" and the list "Leaderboard/List" of lines
/// "Leaderboard/Line<position>".
class PersistentLeaderboard : public engine::Component {
public:
    /// The first one alive; a later copy destroys its own object.
    static inline PersistentLeaderboard* instance = nullptr;

    MenuGeneratorLeaderboard* leaderboardWindow = nullptr;
    engine::GameObject* contentWindow = nullptr;

    /// Shows the window on `gamemode`'s board (the last played mode when null); nothing when
    /// the scene has no window.
    static void DisplayLeaderboard(Gamemode* gamemode);

    void awake() override;
    void onDestroy() override;
    ~PersistentLeaderboard() override;
};

}  // namespace Halvo
