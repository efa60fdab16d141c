#pragma once
// The developer-tool scenes, each address written once.
namespace content::devtools {

inline constexpr const char* kUIArrangerScene = "Dev/TestScenes/UIArranger";
inline constexpr const char* kDevToolsScene = "Dev/TestScenes/DevTools";
inline constexpr const char* kStoreDiagnosticsScene = "Dev/TestScenes/StoreDiagnostics";
inline constexpr const char* kAchievementMockupScene = "Dev/TestScenes/AchievementMockup";

}  // namespace content::devtools
