#include "game/HalcyFramework/Base/IHalcyUIBehaviour.h"

#include "engine/core/GameObject.h"

void IHalcyUIBehaviour::ActiveObject() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void IHalcyUIBehaviour::DeactiveObject() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void IHalcyUIBehaviour::SetActiveObject(bool active) {
  if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void IHalcyUIBehaviour::ReleaseObject() {
  OnReleaseObject();
  isDestroyed = true;
  engine::Destroy(&gameObject());
}

void IHalcyUIBehaviour::OnApplicationQuit() {
  OnOnApplicationQuit();
  isApplicationQuitting = true;
}
