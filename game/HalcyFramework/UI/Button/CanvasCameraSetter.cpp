/*
 * Polls rather than listens: with ContinuousCheck on, a canvas left without a camera is rebound at
 * the first update that finds a main camera.
 */
#include "game/HalcyFramework/UI/Button/CanvasCameraSetter.h"

// The component templates (GetComponent) are defined with the object type.
#include "engine/core/Component.h"

void CanvasCameraSetter::OnAwake() {
  canvas = GetComponent<engine::Canvas>();
  if (engine::Canvas* c = canvas.Get()) c->SetWorldCamera(engine::Camera::main());
}

void CanvasCameraSetter::OnUpdate(float /*deltaTime*/) {
  if (!ContinuousCheck) return;
  engine::Canvas* c = canvas.Get();
  if (!c || c->worldCamera()) return;
  if (engine::Camera* mainCamera = engine::Camera::main()) {
    // Records rebinds made here; the camera bound in OnAwake is not stored.
    settedCamera = mainCamera;
    c->SetWorldCamera(mainCamera);
  }
}
