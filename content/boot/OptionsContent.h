#pragma once
// The options popup (Addresses::kOptionPopup) and the notice after a save
// reset (Addresses::kOptionResetNotice), laid out for 1280x720.
namespace content {

void RegisterOptionsContent();

}  // namespace content
