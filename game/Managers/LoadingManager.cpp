#include "game/Managers/LoadingManager.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

void LoadingManager::Awake() { SetDontDestroy(true); }

bool LoadingManager::IsLoading() {
  if (ApplicationIsQuitting()) return false;
  LoadingManager* self = instance();
  return self && self->_loadingTransition && self->_loadingTransition->gameObject().activeInHierarchy();
}

void LoadingManager::Init() {
  if (_isInit) return;
  engine::Ref<engine::GameObject> canvasTemplate =
      ResourceLoader::instance()->LoadTemplate(canvasTemplatePath);
  if (!canvasTemplate) return;
  _canvas = engine::Instantiate(canvasTemplate, &transform());
  if (_canvas) loadingCamera = _canvas->GetComponentInChildren<engine::Camera>(true);
  engine::Ref<engine::GameObject> transitionTemplate =
      ResourceLoader::instance()->LoadTemplate(templateObjectPath);
  if (!_canvas || !transitionTemplate) return;
  // Under the canvas component, which may sit below the template's root beside the camera.
  engine::Canvas* canvas = _canvas->GetComponentInChildren<engine::Canvas>(true);
  engine::Transform& parent = canvas != nullptr ? canvas->transform() : _canvas->transform();
  engine::GameObject* transitionObject = engine::Instantiate(transitionTemplate, &parent);
  if (!transitionObject) return;
  _loadingTransition = transitionObject->GetComponent<UI_LoadingTransition>();
  if (!_loadingTransition) return;
  transitionObject->SetActive(false);
  engine::Ref<LoadingManager> self(this);
  _loadingTransition->OnTriggerAnimationCompleted = [self](const std::string& trigger) {
    if (self) self->HandleAnimationCompleted(trigger);
  };
  _loadingTransition->OnDoEndCompleted = [self] {
    if (self && self->OnDoEndCompleted) self->OnDoEndCompleted();
  };
  _loadingTransition->endAction = [self] {
    if (self && self->loadingCamera) self->loadingCamera->gameObject().SetActive(false);
  };
  _isInit = true;
}

void LoadingManager::ShowLoading(bool isShow) {
  if (!_isInit) Init();
  if (!_isInit) return;  // a template is missing: the request is lost, the next one retries
  queue.EnqueueRequest(isShow);
  TryProcessNext();
}

void LoadingManager::TryProcessNext() {
  if (queue._isAnimating) return;
  const std::optional<bool> next = queue.TakeNext();
  if (!next) return;
  queue._isAnimating = true;
  if (*next) {
    if (loadingCamera) loadingCamera->gameObject().SetActive(true);
    _loadingTransition->gameObject().SetActive(true);
    _loadingTransition->SetTrigger("doStart");
  } else {
    _loadingTransition->SetTrigger("doEnd");
  }
}

void LoadingManager::HandleAnimationCompleted(const std::string& trigger) {
  if (trigger == "doStart") queue._isShow = true;
  if (trigger == "doEnd") queue._isShow = false;
  queue._isAnimating = false;
  TryProcessNext();
}
