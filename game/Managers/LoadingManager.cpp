/*
 * Builds the loading canvas and its transition on demand, then plays show and hide requests one
 * animation at a time. A request goes into the queue, and TryProcessNext takes it when nothing is
 * running and triggers the opening or the closing. The transition later reports the finished
 * trigger to HandleAnimationCompleted, which records the new state and asks for the next request.
 * The queue's _isAnimating flag is the lock between these two ends.
 */
#include "game/Managers/LoadingManager.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/ui/Canvas.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

void LoadingManager::Awake() { SetDontDestroy(true); }

bool LoadingManager::IsLoading() {
  if (ApplicationIsQuitting()) return false;
  LoadingManager* self = instance();
  // Stays true from the opening through the closing, because the answer rests on the active object
  // and not on the queue.
  return self && self->_loadingTransition &&
         engine::ActiveInHierarchy(self->_loadingTransition->gameObject());
}

void LoadingManager::Init() {
  if (_isInit) return;
  engine::Ref<engine::GameObject> canvasTemplate =
      ResourceLoader::instance()->LoadTemplate(canvasTemplatePath);
  if (!canvasTemplate) return;
  _canvas = engine::Instantiate(canvasTemplate, &transform());
  if (_canvas) loadingCamera = engine::FindComponentInChildren<engine::Camera>(*_canvas, true);
  engine::Ref<engine::GameObject> transitionTemplate =
      ResourceLoader::instance()->LoadTemplate(templateObjectPath);
  if (!_canvas || !transitionTemplate) return;
  // Under the canvas component, which may sit below the template's root beside the camera.
  engine::Canvas* canvas = engine::FindComponentInChildren<engine::Canvas>(*_canvas, true);
  engine::Transform& parent = canvas != nullptr ? canvas->transform() : engine::TransformOf(*_canvas);
  engine::GameObject* transitionObject = engine::Instantiate(transitionTemplate, &parent);
  if (!transitionObject) return;
  _loadingTransition = engine::FindComponent<UI_LoadingTransition>(*transitionObject);
  if (!_loadingTransition) return;
  // Starts inactive, so IsLoading answers false until the first show request is processed.
  engine::SetActive(*transitionObject, false);
  engine::Ref<LoadingManager> self(this);
  _loadingTransition->OnTriggerAnimationCompleted = [self](const std::string& trigger) {
    if (self) self->HandleAnimationCompleted(trigger);
  };
  _loadingTransition->OnDoEndCompleted = [self] {
    // The manager's handler is looked up at call time, so one set or replaced after Init still
    // runs.
    if (self && self->OnDoEndCompleted) self->OnDoEndCompleted();
  };
  _loadingTransition->endAction = [self] {
    if (self && self->loadingCamera) engine::SetActive(self->loadingCamera->gameObject(), false);
  };
  // Set last, so code past the check in ShowLoading can use _loadingTransition without testing it.
  _isInit = true;
}

void LoadingManager::ShowLoading(bool isShow) {
  if (!_isInit) Init();
  if (!_isInit) return;  // a template is missing: the request is lost, the next one retries
  queue.EnqueueRequest(isShow);
  TryProcessNext();
}

void LoadingManager::TryProcessNext() {
  // A request made during an animation stays queued. For example, a hide sent while the opening
  // runs is taken when that opening reports its end.
  if (queue._isAnimating) return;
  const std::optional<bool> next = queue.TakeNext();
  if (!next) return;
  queue._isAnimating = true;
  if (*next) {
    // An earlier closing switched the camera and the transition object off, so both come back on
    // before the trigger is set.
    if (loadingCamera) engine::SetActive(loadingCamera->gameObject(), true);
    engine::SetActive(_loadingTransition->gameObject(), true);
    _loadingTransition->SetTrigger("doStart");
  } else {
    _loadingTransition->SetTrigger("doEnd");
  }
}

void LoadingManager::HandleAnimationCompleted(const std::string& trigger) {
  // The shown state must be updated before TryProcessNext, because TakeNext drops requests equal
  // to it. With hide and show waiting behind an opening, both still play.
  if (trigger == "doStart") queue._isShow = true;
  if (trigger == "doEnd") queue._isShow = false;
  queue._isAnimating = false;
  TryProcessNext();
}
