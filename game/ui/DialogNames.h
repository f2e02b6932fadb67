/*
 * Holds the string constants the builders use to name the objects of the dialog and the banner.
 * The slash is only part of a name and does not mirror the tree: "ConfirmBox/Yes" is a child of
 * the "ConfirmBox/YesNo" row.
 */
#pragma once

namespace Halvo::DialogNames {

// The object names of the dialog's and the banner's widgets. Scripted input and tests reach
// the widgets by these names, so they never change with the layout.
inline constexpr const char* Root = "Dialogs";
// The whole dim layer, whose active state tells whether the dialog is open. The visible panel is
// Box, whose text reads "ConfirmBox/Window".
inline constexpr const char* Window = "ConfirmBox";
inline constexpr const char* Box = "ConfirmBox/Window";
inline constexpr const char* TitleArea = "ConfirmBox/TitleArea";
inline constexpr const char* Title = "ConfirmBox/Title";
inline constexpr const char* Picture = "ConfirmBox/Picture";
inline constexpr const char* Question = "ConfirmBox/Question";
inline constexpr const char* YesNo = "ConfirmBox/YesNo";
inline constexpr const char* Yes = "ConfirmBox/Yes";
// Takes the place of Yes in questions about spending currency, so a script has to tap the one that
// is showing.
inline constexpr const char* IapYes = "ConfirmBox/IapYes";
inline constexpr const char* IapYesText = "ConfirmBox/IapYesText";
inline constexpr const char* No = "ConfirmBox/No";
inline constexpr const char* ContinueRow = "ConfirmBox/ContinueRow";
inline constexpr const char* Continue = "ConfirmBox/Continue";
// The halo and the two stars are active only during reward messages.
inline constexpr const char* RewardHalo = "ConfirmBox/RewardHalo";
inline constexpr const char* RewardStarLeft = "ConfirmBox/RewardStarLeft";
inline constexpr const char* RewardStarRight = "ConfirmBox/RewardStarRight";

inline constexpr const char* Banner = "MessageAlert/Banner";
inline constexpr const char* AlertText = "MessageAlert/Text";
inline constexpr const char* StyleInformation = "MessageAlert/StyleInformation";
inline constexpr const char* StyleError = "MessageAlert/StyleError";
inline constexpr const char* StyleAchievement = "MessageAlert/StyleAchievement";
inline constexpr const char* StyleDailyObjective = "MessageAlert/StyleDailyObjective";

}  // namespace Halvo::DialogNames
