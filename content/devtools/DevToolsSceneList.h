#pragma once
// Each developer-tool scene's registration (DevToolsScenes.cpp calls them all).
namespace content::devtools {

void RegisterUIArrangerScene();
void RegisterDevToolsScene();
void RegisterStoreDiagnosticsScene();
void RegisterAchievementMockupScene();

}  // namespace content::devtools
