#pragma once

namespace Halvo::GameOverNames {

// The object names of the game-over screen's widgets. Scripted input and tests reach the
// widgets by these names, so they never change with the layout.
inline constexpr const char* Root = "GameOver";
inline constexpr const char* StageResult = "GameOver/StageResult";
inline constexpr const char* StageText = "GameOver/StageText";
inline constexpr const char* ScoreResult = "GameOver/ScoreResult";
inline constexpr const char* Score = "GameOver/Score";
inline constexpr const char* Best = "GameOver/Best";
inline constexpr const char* Level = "GameOver/Level";
inline constexpr const char* XpTime = "GameOver/XpTime";
inline constexpr const char* XpBonus = "GameOver/XpBonus";
inline constexpr const char* XpDouble = "GameOver/XpDouble";
inline constexpr const char* Stats = "GameOver/Stats";
inline constexpr const char* StatsFrozen = "GameOver/StatsFrozen";
inline constexpr const char* StatLine = "GameOver/StatLine";
inline constexpr const char* Retry = "GameOver/Retry";
inline constexpr const char* RetryIcon = "GameOver/RetryIcon";
inline constexpr const char* NextIcon = "GameOver/NextIcon";
inline constexpr const char* Menu = "GameOver/Menu";
inline constexpr const char* Leaderboard = "GameOver/Leaderboard";

}  // namespace Halvo::GameOverNames
