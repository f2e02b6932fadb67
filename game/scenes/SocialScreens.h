#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

/// The social service's own leaderboard list: every mode's board from the service, best
/// first, in a window over the current scene. The window "Social" holds the title
/// "Social/Title", the close button "Social/Close", the message "Social/Message" (loading,
/// nothing yet, no answer) and the list "Social/List" of lines "Social/Line<n>".
void openSocialLeaderboards(engine::Engine& e);
/// The social service's own achievement list in the same window: each achievement the
/// service shows, unlocked or with its progress.
void openSocialAchievements(engine::Engine& e);
/// The social service's saved games of the signed-in player, in the same window, titled with
/// the player's name: at most three, each with its device, date and play time.
void openSavedGames(engine::Engine& e);

}  // namespace Halvo
