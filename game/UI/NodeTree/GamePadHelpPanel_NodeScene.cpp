/*
 * Each update works out whether a gamepad is driving the hub and hands the answer to ShowPanel,
 * which starts a slide only when that answer changes. A slide out ends in the handler connected in
 * OnStart, which switches the panel object off. The guide has its own flag, toggled in the late
 * update, so it does not depend on whether the panel is shown.
 */
#include "game/UI/NodeTree/GamePadHelpPanel_NodeScene.h"

#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/UI/NodeTree/NodeSceneManager.h"

void GamePadHelpPanel_NodeScene::OnAwake() {
  _instance = this;
  if (obj_GamePad) engine::SetActive(*obj_GamePad, false);
  if (obj_Guide) engine::SetActive(*obj_Guide, false);
  if (LB_Action) {
    LB_Action->Enable();
    if (HalcyInputManager* input = HalcyInputManager::instance()) {
      input->RegisterInputScript(this);
      input->RegisterInputActionReference(this, LB_Action);
    }
  }
}

void GamePadHelpPanel_NodeScene::OnStart() {
  if (!tween_disappear) return;
  engine::Ref<GamePadHelpPanel_NodeScene> self(this);
  // The panel has to stay active while it slides out, so ShowPanel leaves switching it off to this
  // handler.
  disappearDone_ = tween_disappear->onComplete.Connect([self] {
    if (self && self->obj_GamePad) engine::SetActive(*self->obj_GamePad, false);
  });
}

bool GamePadHelpPanel_NodeScene::SceneInputActive() const {
  HalcyInputManager* input = HalcyInputManager::instance();
  // Without an inputOwner this is false, so the panel stays hidden and the guide cannot be
  // toggled.
  return input && inputOwner && input->IsInputScriptActive(inputOwner.Get());
}

void GamePadHelpPanel_NodeScene::OnUpdate(float /*deltaTime*/) {
  if (!NodeSceneManager::instance()) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  currentInputType = input ? input->CurrentInputType() : Enum_InputType::None;
  ShowPanel(SceneInputActive() && currentInputType == Enum_InputType::Gamepad && IsActiveShow());
}

void GamePadHelpPanel_NodeScene::ShowPanel(bool show) {
  // isShowToggle starts empty, so the first call acts even for false; after that a repeated value
  // returns before it can restart a running slide.
  if (isShowToggle && *isShowToggle == show) return;
  isShowToggle = show;
  if (tween_appear) tween_appear->Stop();
  if (tween_disappear) tween_disappear->Stop();
  if (show) {
    if (obj_GamePad) engine::SetActive(*obj_GamePad, true);
    if (tween_appear) tween_appear->Play(false);
  } else if (tween_disappear) {
    tween_disappear->Play(false);
  } else if (obj_GamePad) {
    engine::SetActive(*obj_GamePad, false);  // no slide out: gone at once
  }
}

void GamePadHelpPanel_NodeScene::OnLateUpdate(float /*deltaTime*/) {
  if (!SceneInputActive() || !LB_Action || !LB_Action->WasPressedThisFrame()) return;
  isGuideShow = !isGuideShow;
  if (obj_Guide) engine::SetActive(*obj_Guide, isGuideShow);
}

void GamePadHelpPanel_NodeScene::OnOnDestroy() {
  disappearDone_.Disconnect();
  // A newer panel may already have put itself here in OnAwake, and its entry must survive.
  if (_instance.Get() == this) _instance = nullptr;
  if (HalcyInputManager::ApplicationIsQuitting()) return;
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
}
