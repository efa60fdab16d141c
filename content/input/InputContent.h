#pragma once
// The input framework's content, registered by address: the selection-frame template
// "Assets/Content/Prefabs/UI/GlobalSelectBox.prefab", the on-screen stick template
// "Assets/Content/Prefabs/MobileJoystick.prefab", and the cursor and phone-input settings
// assets. Call once before the first scene loads (a second call does nothing).
namespace content {

void RegisterInputContent();

}  // namespace content
