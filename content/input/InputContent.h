#pragma once
// The input framework's content, registered by address: the selection-frame template
// Addresses::kGlobalSelectBox, the on-screen stick template
// Addresses::kMobileJoystick, and the cursor and phone-input settings
// assets. Call once before the first scene loads (a second call does nothing).
namespace content {

void RegisterInputContent();

}  // namespace content
