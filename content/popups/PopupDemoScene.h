#pragma once
// A small scene that shows the popup stack and the framework buttons: two placed popups
// over a panel of buttons, each with its dimmed background, a close button and a hold
// button that fills while held. Built in code; address kPopupDemoScene.
namespace content {

inline constexpr const char* kPopupDemoScene = "Game/TestScenes/Popups";

void RegisterPopupDemoScene();

}  // namespace content
