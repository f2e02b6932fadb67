#pragma once

namespace Halvo::DebugNames {

// The object names of the testers' panel. Scripted input and tests tap its controls by these
// names. Buttons that pass a value to an operation carry it in their name.
inline constexpr const char* Open = "Debug/Open";  // the hidden control: three quick taps
inline constexpr const char* Panel = "Debug/Panel";
inline constexpr const char* Close = "Debug/Close";
inline constexpr const char* Music = "Debug/MusicToggle";
inline constexpr const char* ResetScore = "Debug/ResetScore";
inline constexpr const char* XpZero = "Debug/AlterXp=0";
inline constexpr const char* XpMinusOne = "Debug/AlterXp-1";
inline constexpr const char* XpMinusFifth = "Debug/AlterXp-0.2";
inline constexpr const char* XpPlusFifth = "Debug/AlterXp+0.2";
inline constexpr const char* XpPlusOne = "Debug/AlterXp+1.1";
inline constexpr const char* XpFull = "Debug/AlterXp=50.1";
inline constexpr const char* StarsPlus = "Debug/AlterIapMoney+100";
inline constexpr const char* StarsMinus = "Debug/AlterIapMoney-100";
inline constexpr const char* Full = "Debug/FullXpAndIapMoney";
inline constexpr const char* BackupSave = "Debug/backupSave";
inline constexpr const char* BackupLoad = "Debug/backupLoad";
inline constexpr const char* CloudSaves = "Debug/ShowCloudSaveUi";
inline constexpr const char* DayDown = "Debug/Day-1";
inline constexpr const char* Day = "Debug/Day";  // the day number the reset below uses
inline constexpr const char* DayUp = "Debug/Day+1";
inline constexpr const char* DailyReset = "Debug/SetDailyObjectivesDay";
inline constexpr const char* LockDay = "Debug/LockDay";
// Sliders: a tap sets the value under the finger; the Stage slider's centre is 4.7.
inline constexpr const char* Quality = "Debug/SetGraphicQuality";
inline constexpr const char* Stage = "Debug/SetStage";
inline constexpr const char* Difficulty = "Debug/SetDifficulty";
// The code lock over the panel: the typed code, its keys "Debug/Key0" to "Debug/Key9",
// "Debug/Clear", "Debug/Unlock" and "Debug/LockClose".
inline constexpr const char* Lock = "Debug/Lock";
inline constexpr const char* Code = "Debug/Code";
inline constexpr const char* Unlock = "Debug/Unlock";
inline constexpr const char* ClearCode = "Debug/Clear";
inline constexpr const char* LockClose = "Debug/LockClose";  // hides the panel, still locked
// The local slot the backup buttons write and read.
inline constexpr const char* BackupSlot = "backup";

}  // namespace Halvo::DebugNames
