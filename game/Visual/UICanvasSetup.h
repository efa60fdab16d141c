#pragma once
// Moves a canvas onto an overlay camera without post-processing (made when none is set),
// keeping the interface out of the screen effects.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class UICanvasSetup : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> uiCamera;
  bool excludeFromPostProcessing = true;

  // The camera made when none is set: "UI Camera", depth only, depth 10, layer "UI",
  // orthographic size 5, planes 0.3 .. 1000.
  static engine::Camera& CreateUICamera();

 protected:
  void Start() override;
};
