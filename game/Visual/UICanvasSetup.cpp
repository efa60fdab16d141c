/*
 * Runs once at start: finds or creates the overlay camera, points the canvas on the same object at
 * it, then applies the overlay settings. With excludeFromPostProcessing off, nothing is changed.
 */
#include "game/Visual/UICanvasSetup.h"

#include "engine/core/ObjectCalls.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"

engine::Camera& UICanvasSetup::CreateUICamera() {
  auto& camera = engine::AddComponentTo<engine::Camera>(engine::CreateObject("UI Camera"));
  // An overlay clears only depth: it draws over whatever the base camera left.
  camera.SetRenderType(engine::Camera::RenderType::Overlay);
  camera.SetDepth(10.0f);
  camera.SetCullingMask(static_cast<int>(engine::LayerMask::GetMask({"UI"})));
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5.0f);
  camera.SetNearClipPlane(0.3f);
  camera.SetFarClipPlane(1000.0f);
  return camera;
}

void UICanvasSetup::Start() {
  if (!excludeFromPostProcessing) return;
  // The new camera is kept in uiCamera, so the lines below can use it without a null check.
  if (!uiCamera) uiCamera = &CreateUICamera();
  engine::Camera* camera = uiCamera.Get();
  if (auto* canvas = GetComponent<engine::Canvas>()) {
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
  }
  // Repeated for a camera assigned from outside, which did not go through CreateUICamera.
  camera->SetRenderType(engine::Camera::RenderType::Overlay);
  camera->SetRenderPostProcessing(false);
}
