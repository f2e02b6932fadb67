#include "game/online/LeaderboardEntry.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/ui/ListTexts.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

// The offline board names the player "Me": shown in the player's language.
std::string shownName(const HybridLeaderboard::LeaderboardLine& entry) {
    return entry.isPlayer && entry.userName == "Me" ? Terms::Text("leaderboard/Me")
                                                    : entry.userName;
}

}  // namespace

void LeaderboardEntry::setEntry(const HybridLeaderboard::LeaderboardLine& entry) {
    // Names come from other players: long ones are set smaller to stay in their box.
    if (Rank)
        ListTexts::setFitted(*Rank, std::to_string(entry.rank), Rank->fontSize);
    if (PlayerName)
        ListTexts::setFitted(*PlayerName, shownName(entry), PlayerName->fontSize);
    if (Points)
        ListTexts::setFitted(*Points, Terms::Number(entry.score), Points->fontSize);
    if (Emphase)
        Emphase->setActive(entry.isPlayer);
}

}  // namespace Halvo
