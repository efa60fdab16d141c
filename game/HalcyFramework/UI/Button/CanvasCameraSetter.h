#pragma once
// Binds its object's canvas to the main camera at creation, and, with ContinuousCheck,
// again whenever the canvas has lost its camera (a scene change replaced it).
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class CanvasCameraSetter : public HalcyBehaviour {
 public:
  bool ContinuousCheck = false;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> settedCamera;

 protected:
  void OnAwake() override;
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
};
