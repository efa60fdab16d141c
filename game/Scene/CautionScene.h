#pragma once
// CautionScene: the photosensitivity warning, the build's first scene. The player's
// acknowledgement at "PSE_caution_idle" sets "Input"; when "PSE_caution_end" has played,
// the first-run title is loaded, once, without the loading transition.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class CautionScene : public HalcyBehaviour {
 public:
  static constexpr const char* kTitleFirst = Addresses::kTitleSceneFirst;

  engine::Ref<engine::Animator> _animator;
  bool isEnd = false;

  engine::Task<> GoToTitleScene();

 protected:
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
};
