/*
 * Runs the title menu from input registration to scene change. OnAwake registers the controller,
 * and OnStart attaches the input actions, activates them and hands the menu its three callbacks.
 * OnUpdate turns input into menu moves and activations, which come back through those callbacks.
 * Start runs as a detached task guarded by isStarting, while the options popup takes input away
 * until its close action returns it.
 */
#include "game/Scene/TitleScene.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/Managers/LoadingManager.h"

void TitleScene::OnAwake() {
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->RegisterInputScript(this);
}

void TitleScene::OnStart() {
  HalcyInputManager* input = HalcyInputManager::instance();
  for (const auto& action : {input_Navigate, input_Submit}) {
    if (!action) continue;
    action->Enable();
    if (input) input->RegisterInputActionReference(this, action);
  }
  if (input) input->SetInputScriptActive(this, true);
  if (!ui_Title) return;
  // The callbacks are stored in the menu, so they hold a handle instead of a bare this and do
  // nothing once the title is destroyed.
  engine::Ref<TitleScene> self(this);
  ui_Title->SetOnStartGameAction([self] {
    if (self) self->OnClickStart().Forget();
  });
  ui_Title->SetOnOptionAction([self] {
    if (self) self->OnClickOption();
  });
  ui_Title->SetOnExitAction([self] {
    if (self) self->OnClickExit();
  });
}

void TitleScene::OnOnDestroy() {
  // Tested before instance() is called, so nothing asks for the input manager during application
  // shutdown.
  if (HalcyInputManager::ApplicationIsQuitting()) return;
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
}

void TitleScene::OnUpdate(float /*deltaTime*/) {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  if (input_Navigate && ui_Title) {
    const engine::Vector2 v = input_Navigate->ReadVector2();
    // Both conditions are needed: the press test gives one step per press, and the 0.5 threshold
    // ignores sideways or weak input. A press with y at 0.8 moves the selection by -1, one with y
    // at 0.3 does nothing.
    if (v.y > 0.5f && input_Navigate->WasPressedThisFrame()) ui_Title->MoveSelection(-1);
    else if (v.y < -0.5f && input_Navigate->WasPressedThisFrame()) ui_Title->MoveSelection(1);
  }
  if (input_Submit && ui_Title && input_Submit->WasPressedThisFrame()) ui_Title->ActivateCurrent();
  // Escape is ignored during a start, so it cannot interrupt the change of scene.
  if (MobilePlatform::IsMobile() && !isStarting &&
      engine::Engine::Current().input().WasPressedThisFrame(engine::InputDevice::Keyboard, "escape"))
    MoveAppToBackground();
}

engine::Task<> TitleScene::OnClickStart() {
  // A second click during a running start ends here, so only one preload and activation is under
  // way at a time.
  if (isStarting) co_return;
  isStarting = true;
  const engine::Ref<TitleScene> self(this);
  // A failure inside the change clears the guard, so Start works again.
  try {
    // The menu callback forgets this task, so no caller could receive an exception; it is caught
    // and logged here.
    co_await RunStart();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[TitleScene] The start failed: ") + e.what());
  }
  // A completed change has destroyed this title with its scene.
  if (self) self->isStarting = false;
}

engine::Task<> TitleScene::RunStart() {
  LoadingManager::instance()->ShowLoading(true);
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  // Preloading and activation are separate steps, which lets the loading screen stay up for
  // another 500 ms after the load and be told to hide before the new scene takes over.
  co_await loader.PreloadSceneAsync(targetSceneAddress, engine::LoadSceneMode::Single);
  co_await engine::Tasks::Delay(500, engine::DelayType::DeltaTime);
  LoadingManager::instance()->ShowLoading(false);
  co_await loader.ActivateLoadedSceneAsync();
}

void TitleScene::OnClickOption() {
  PopupManager* popups = PopupManager::instance();
  if (!popups) return;
  PopupBaseBehaviour* popup = popups->InstantiatePopup<PopupBaseBehaviour>(Addresses::kOptionPopup);
  if (!popup) return;
  ui_Options = popup;
  engine::Ref<TitleScene> self(this);
  popup->SetCloseAction([self] {
    if (!self) return;
    self->ui_Options.Reset();
    if (HalcyInputManager* input = HalcyInputManager::instance())
      input->SetInputScriptActive(self.Get(), true);
  });
  // Input is given up only after the popup exists and has its close action; the early returns
  // above leave the title menu in control when no popup can be shown.
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->SetInputScriptActive(this, false);
}

void TitleScene::OnClickExit() {
  if (MobilePlatform::IsMobile()) MoveAppToBackground();
  else engine::Engine::Current().RequestQuit();
}

void TitleScene::MoveAppToBackground() {
  // No Android activity exists in this build: the app stays in front.
  engine::Log::Warning("[TitleScene] currentActivity가 없어 앱을 백그라운드로 내리지 못했습니다.");
}
