#pragma once

namespace Halvo {

/// Forgets what an earlier game in this process left in class-wide state, so that the game
/// starting now begins from a clean slate: the persistent classes' records (settings, save
/// manager, secure storage, currency and its advertisement offer), the progress widgets'
/// first-boot flags, the match parameters and the match's element registry, the current mode
/// (its catalogue is about to be rebuilt), the menu navigation and the queued dialogs and
/// alerts (and whether alerts are held back). The one list of them: the root runs it when it is
/// created, and the tests' shared set-up before it builds its game.
void ForgetEarlierRun();

}  // namespace Halvo
