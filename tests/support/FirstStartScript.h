#pragma once

/// A player's first start, by the names of what they tap: the privacy notice, the six
/// how-to-play pages, the tutorial match (it plays itself out and ends in the main menu, which
/// shows the reward the level reached unlocks), then the first Basic stage left from its pause
/// panel, and from the main menu the back key's quit question, answered yes.
inline constexpr const char* kFirstStartScript = R"(# a first start
0 wait GdprConsentOk
0.2 tap GdprConsentOk
0.3 wait HowToPlay/Next
0.5 tap HowToPlay/Next
0.9 tap HowToPlay/Next
1.3 tap HowToPlay/Next
1.7 tap HowToPlay/Next
2.1 tap HowToPlay/Next
2.2 wait HowToPlay/Play
2.5 tap HowToPlay/Play
3 wait ConfirmBox/Continue 300
3.5 tap ConfirmBox/Continue
3.6 wait Menu/Play
4 tap Menu/Play
4.1 wait ModeList/BasicStage/Play
4.5 tap ModeList/BasicStage/Play
4.6 wait Hud/Pause
6 tap Hud/Pause
6.1 wait Hud/Quit
6.5 tap Hud/Quit
6.6 wait Hud/QuitYes
7 tap Hud/QuitYes
7.1 wait Menu/Play
8 back
8.1 wait ConfirmBox/Yes
8.5 tap ConfirmBox/Yes
)";
