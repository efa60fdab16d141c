#pragma once
// RebootManager: the game-clear ending's overlay. Created by the reboot scene, it plays
// the ending from its animator's entry state, waits for the player at "RebootAnim_Idle",
// starts the return to the title when "Reboot_bootingEnd" begins and destroys itself and
// its canvas, over the title, when that state has finished.
//
//   RebootManager::instance()->ResetReboot();
//   RebootManager::instance()->ShowReboot(true);
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"
#include "game/Managers/OverlayRequestQueue.h"

class RebootManager : public SceneSingleton<RebootManager> {
 public:
  static constexpr const char* canvasTemplatePath = Addresses::kRebootCanvas;
  static constexpr const char* templateObjectPath = Addresses::kRebootAnimation;

  void ShowReboot(bool isShow);
  void ResetReboot();
  // The ending's animation object exists and is active in the hierarchy.
  static bool IsReboot();
  void SetOnDoEndCompleted(std::function<void()> action) { OnDoEndCompleted = std::move(action); }

  bool isReturnTitleScene = false;
  std::function<void()> OnDoEndCompleted;
  OverlayRequestQueue queue;
  engine::Animator* animator() const { return _animator.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Init();
  void TryProcessNext();
  engine::Task<> ReturnTitleScene();

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::GameObject> _loadingTransition;
  engine::Ref<engine::Animator> _animator;
  bool _isInit = false;
};
