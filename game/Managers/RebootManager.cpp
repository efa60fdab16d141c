/*
 * Plays the reboot ending and leads back to the title scene. ShowReboot builds the objects if
 * needed and queues the request; taking it raises queue._isAnimating, which lets Update act on the
 * animator's states. Update waits for the player, starts the title load when the end state begins,
 * and destroys the overlay once that state has played through. ResetReboot takes everything down
 * so that the next ShowReboot builds it afresh.
 */
#include "game/Managers/RebootManager.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Managers/AcknowledgeInput.h"

void RebootManager::Awake() { SetDontDestroy(true); }

bool RebootManager::IsReboot() {
  if (ApplicationIsQuitting()) return false;
  RebootManager* self = instance();
  return self && self->_loadingTransition && engine::ActiveInHierarchy(*self->_loadingTransition);
}

void RebootManager::Init() {
  if (_isInit) return;
  engine::Ref<engine::GameObject> canvasTemplate =
      ResourceLoader::instance()->LoadTemplate(canvasTemplatePath);
  engine::Ref<engine::GameObject> animTemplate = ResourceLoader::instance()->LoadTemplate(templateObjectPath);
  // Both templates are checked before anything is instantiated, so a missing one leaves no
  // half-built overlay behind.
  if (!canvasTemplate || !animTemplate) return;
  engine::GameObject* canvasObject = engine::Instantiate(canvasTemplate, &transform());
  if (!canvasObject) return;
  _canvas = engine::FindComponent<engine::Canvas>(*canvasObject);
  _loadingTransition = engine::Instantiate(animTemplate, &engine::TransformOf(*canvasObject));
  if (!_loadingTransition) return;
  _animator = engine::FindComponent<engine::Animator>(*_loadingTransition);
  _isInit = true;
}

void RebootManager::ShowReboot(bool isShow) {
  if (!_isInit) Init();
  if (!_isInit) return;
  queue.EnqueueRequest(isShow);
  TryProcessNext();
}

void RebootManager::TryProcessNext() {
  if (queue._isAnimating) return;
  // Within this class only ResetReboot lowers this flag again, so later requests stay queued until
  // then.
  if (queue.TakeNext()) queue._isAnimating = true;  // it sets no trigger: the ending plays by itself
}

void RebootManager::ResetReboot() {
  if (!_isInit) return;
  OnDoEndCompleted = nullptr;
  queue.Clear();
  // The objects are destroyed before the references are reset, since the references are what lead
  // to them.
  if (_canvas) engine::Destroy(&_canvas->gameObject());
  if (_loadingTransition) engine::Destroy(_loadingTransition.Get());
  _canvas.Reset();
  _loadingTransition.Reset();
  _animator.Reset();
  _isInit = false;
  isReturnTitleScene = false;
}

void RebootManager::Update() {
  if (!_animator) return;
  const auto info = _animator->GetCurrentAnimatorStateInfo(0);
  // Tested first, so once the return has begun the code below cannot start a second title load.
  if (isReturnTitleScene) {
    // A normalizedTime of 1 means the state has played through once.
    if (info.IsName("Reboot_bootingEnd") && info.normalizedTime >= 1.0f) {
      if (_canvas) engine::Destroy(&_canvas->gameObject());
      engine::Destroy(&gameObject());
    }
    return;
  }
  if (!queue._isAnimating) return;
  if (info.IsName("RebootAnim_Idle")) {
    // The press only sets the animator's bool; the change of state is left to the animator and
    // noticed here by name in a later frame.
    if (AcknowledgePressedThisFrame()) _animator->SetBool("Idle", true);
  } else if (info.IsName("Reboot_bootingEnd")) {
    isReturnTitleScene = true;
    // Overlay mode draws without a camera, so the ending stays visible when the old scene's camera
    // goes.
    if (_canvas) _canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    // The load runs on by itself while Update keeps watching the animation.
    ReturnTitleScene().Forget();
  }
}

engine::Task<> RebootManager::ReturnTitleScene() {
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  co_await loader.PreloadSceneAsync(Addresses::kTitleScene, engine::LoadSceneMode::Single);
  co_await loader.ActivateLoadedSceneAsync();
}
