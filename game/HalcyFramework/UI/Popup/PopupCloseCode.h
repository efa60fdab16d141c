#pragma once
// The codes handed to a popup's OnClose, by who closes it.
namespace PopupCloseCode {
constexpr int Plain = 0;
constexpr int Cancel = 44;  // cancel or back
constexpr int BackgroundClick = 57;
constexpr int CloseAll = 200;
constexpr int Result = 265;  // result or pause screen closed
constexpr int Proceed = 654;
constexpr int TutorialReplaced = 655;
constexpr int OptionsCancel = 745;
}  // namespace PopupCloseCode
