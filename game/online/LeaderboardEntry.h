#pragma once

#include "engine/scene/Component.h"
#include "game/online/HybridLeaderboard.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace Halvo {

/// One line of the leaderboard screen: rank, name and score, with the emphasis shown only on
/// the player's own line.
class LeaderboardEntry : public engine::Component {
public:
    engine::UiText* Rank = nullptr;
    engine::UiText* PlayerName = nullptr;
    engine::UiText* Points = nullptr;
    engine::GameObject* Emphase = nullptr;

    /// Fills the line from `entry`.
    void setEntry(const HybridLeaderboard::LeaderboardLine& entry);
};

}  // namespace Halvo
