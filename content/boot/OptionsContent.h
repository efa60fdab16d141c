#pragma once
// The options popup ("Assets/Content/Prefabs/UI/UI_Option") and the notice after a save
// reset ("Assets/Content/Prefabs/UI/UI_Option_reset"), laid out for 1280x720.
namespace content {

void RegisterOptionsContent();

}  // namespace content
