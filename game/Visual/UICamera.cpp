/*
 * Configures two assigned cameras once at start, and changes neither if one is missing.
 */
#include "game/Visual/UICamera.h"

#include "engine/physics/LayerMask.h"

void UICamera::Start() {
  engine::Camera* ui = uiCamera.Get();
  engine::Camera* main = mainCamera.Get();
  if (ui == nullptr || main == nullptr) return;
  ui->SetRenderType(engine::Camera::RenderType::Overlay);
  ui->SetRenderPostProcessing(false);
  main->AddToStack(ui);
  const auto uiBit = static_cast<int>(engine::LayerMask::GetMask({"UI"}));
  ui->SetCullingMask(uiBit);
  // Clears just the UI bit, so the main camera's other layers stay as they were.
  main->SetCullingMask(main->cullingMask() & ~uiBit);
}
