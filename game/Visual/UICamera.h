#pragma once
// Stacks the UI camera over the main camera as an overlay without post-processing and
// gives it the "UI" layer alone, so the screen effects never reach the interface.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class UICamera : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::Camera> mainCamera;

 protected:
  void Start() override;
};
