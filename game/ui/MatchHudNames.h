#pragma once

namespace Halvo::MatchHudNames {

// The object names of the match interface's widgets. Scripted input and tests reach the
// widgets by these names, so they never change with the layout.
inline constexpr const char* Root = "Hud";
inline constexpr const char* ScoreBox = "Hud/ScoreBox";
inline constexpr const char* Score = "Hud/Score";
inline constexpr const char* Tempo = "Hud/Tempo";
inline constexpr const char* Heart = "Hud/Heart";
inline constexpr const char* HPtext = "Hud/HPtext";
inline constexpr const char* Countdown = "Hud/Countdown";
inline constexpr const char* CountdownRing = "Hud/CountdownRing";
inline constexpr const char* Pause = "Hud/Pause";
inline constexpr const char* Preview = "Hud/Preview";
inline constexpr const char* Combo = "Hud/Combo";
inline constexpr const char* ComboText = "Hud/ComboText";
inline constexpr const char* TipRotate = "Hud/TipRotate";
inline constexpr const char* TipHold = "Hud/TipHold";
inline constexpr const char* TipHoldTwoWays = "Hud/TipHoldTwoWays";
inline constexpr const char* Power = "Hud/Power";
inline constexpr const char* PausePanel = "Hud/PausePanel";
inline constexpr const char* Resume = "Hud/Resume";
inline constexpr const char* Quit = "Hud/Quit";
inline constexpr const char* QuitQuestion = "Hud/QuitQuestion";
inline constexpr const char* QuitYes = "Hud/QuitYes";
inline constexpr const char* QuitNo = "Hud/QuitNo";
inline constexpr const char* Flash = "Hud/Flash";

}  // namespace Halvo::MatchHudNames
