/*
 * Pushes on/off choices into the engine's shared screen passes and cameras and keeps no state of
 * its own. Calls take effect at once on the passes and cameras that exist at that moment, so a
 * camera created later needs another call.
 */
#include "game/Visual/RenderFeatureController.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPass.h"

// The match is exact and case-sensitive, so a renamed pass must be renamed in kVolumeEffectPasses
// too.
bool RenderFeatureController::IsVolumeEffectPass(std::string_view name) {
  for (auto pass : kVolumeEffectPasses)
    if (pass == name) return true;
  return false;
}

void RenderFeatureController::SetRenderFeatureEnabled(bool enable) {
  // The flags live on the process-wide pass list, so the choice lasts across scenes.
  for (const auto& pass : engine::ScreenPasses::All()) {
    if (IsVolumeEffectPass(pass->name())) continue;
    pass->SetActive(enable);
  }
}

void RenderFeatureController::SetAllCamerasPostProcessingEnabled(bool enable) {
  engine::Camera* main = engine::Camera::main();
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    // With no main camera nothing equals null here, so the flag is set on every listed camera.
    if (camera == main) continue;
    camera->SetRenderPostProcessing(enable);
  }
}

void RenderFeatureController::SetPostProcessingEnabled(bool enable) {
  engine::Camera* main = engine::Camera::main();
  if (main == nullptr) {
    engine::Log::Warning("MainCamera를 찾을 수 없습니다.");
    return;
  }
  main->SetRenderPostProcessing(enable);
}

void RenderFeatureController::SetPostProcessingEnabled(engine::Camera* camera, bool enable) {
  if (camera == nullptr) {
    engine::Log::Warning("Camera가 null입니다.");
    return;
  }
  camera->SetRenderPostProcessing(enable);
}

bool RenderFeatureController::IsPostProcessingEnabled() const {
  const engine::Camera* main = engine::Camera::main();
  // A missing main camera reads as disabled, without a warning.
  return main != nullptr && main->renderPostProcessing();
}
