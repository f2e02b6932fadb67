#pragma once

namespace Halvo {

/// Object names of the mode list, for scripts and tests. An entry and its buttons are named
/// after their mode: "ModeList/<mode>", "ModeList/<mode>/Play", "ModeList/<mode>/Leaderboard"
/// (the mode's enumeration name, e.g. "ModeList/BasicStage/Play").
namespace ModeListNames {
inline constexpr const char* List = "ModeList/List";
inline constexpr const char* View = "ModeList/View";
inline constexpr const char* Content = "ModeList/Content";
inline constexpr const char* Entry = "ModeList/Entry";
inline constexpr const char* More = "ModeList/More";
inline constexpr const char* Name = "ModeList/Name";
inline constexpr const char* Details = "ModeList/Details";
inline constexpr const char* Status = "ModeList/Status";
inline constexpr const char* Best = "ModeList/Best";
inline constexpr const char* XpBonus = "ModeList/XpBonus";
inline constexpr const char* NewTag = "ModeList/NewTag";
inline constexpr const char* PlayPanel = "ModeList/PlayPanel";
inline constexpr const char* PlayLabel = "ModeList/PlayLabel";
inline constexpr const char* FreePlay = "ModeList/FreePlay";
inline constexpr const char* Pay2Play = "ModeList/Pay2Play";
inline constexpr const char* Cost = "ModeList/Cost";
inline constexpr const char* LockedPanel = "ModeList/LockedPanel";
inline constexpr const char* LockedLevel = "ModeList/LockedLevel";
}  // namespace ModeListNames

}  // namespace Halvo
