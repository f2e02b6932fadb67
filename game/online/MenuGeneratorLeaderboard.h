#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/scene/Template.h"
#include "game/online/HybridLeaderboard.h"
#include "game/ui/ScrollViewGenerator.h"

namespace engine {
class UiText;
}

namespace Halvo {

class Gamemode;

/// The leaderboard screen's list: the board of the league of a mode, the league's name as
/// title, one line per entry made all at once, then scrolled so that three lines lie above
/// the player's own. A board that does not come within `answerSeconds`, or comes empty, is
/// said so in `Message`. Only the answer to the latest request is shown.
class MenuGeneratorLeaderboard : public ScrollViewGenerator {
public:
    engine::Template leaderboardEntryTemplate;  // carries a LeaderboardEntry
    Gamemode* gamemode = nullptr;               // the last played mode when not set
    engine::UiText* LeagueName = nullptr;
    engine::UiText* Message = nullptr;  // optional: why no line is shown
    std::optional<HybridLeaderboard::LeagueResult> leaderboardResult;
    engine::Handle<engine::GameObject> firstEntry;
    engine::Handle<engine::GameObject> playerLine;
    int thisUserLineScrollRank = 0;
    float answerSeconds = 8;

    /// Sets the mode and loads its board again.
    void SetGamemodeAndDisplay(Gamemode* mode);
    /// The activation step: empties the list, shows the loading title and asks for the board.
    void onEnable() override;
    /// Receives the board and starts making its lines.
    void DisplayScores(const HybridLeaderboard::LeagueResult& leagueResult);
    engine::Routine ProgressiveInstantiate() override;
    /// Scrolls so that `nbOfElementsBefore` lines (at most the lines there are) lie above
    /// `target`.
    void ScrollToY(engine::GameObject* target, int nbOfElementsBefore);

private:
    int request_ = 0;
    bool answered_ = false;
    void say(const std::string& key);
    engine::Routine waitForAnswer(int request);
};

}  // namespace Halvo
