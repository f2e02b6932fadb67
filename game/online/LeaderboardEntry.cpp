#include "game/online/LeaderboardEntry.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/ui/ListTexts.h"

namespace Halvo {

void LeaderboardEntry::setEntry(const HybridLeaderboard::LeaderboardLine& entry) {
    // Names come from other players: long ones are set smaller to stay in their box.
    if (Rank)
        ListTexts::setFitted(*Rank, std::to_string(entry.rank), Rank->fontSize);
    if (PlayerName)
        ListTexts::setFitted(*PlayerName, entry.userName, PlayerName->fontSize);
    if (Points)
        ListTexts::setFitted(*Points, std::to_string(entry.score), Points->fontSize);
    if (Emphase)
        Emphase->setActive(entry.isPlayer);
}

}  // namespace Halvo
