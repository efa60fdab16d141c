/*
 * Switches, releases and quits UI objects, calling the engine's activation only when the object's
 * own flag would change.
 */
#include "game/HalcyFramework/Base/IHalcyUIBehaviour.h"

#include "engine/core/ObjectCalls.h"

void IHalcyUIBehaviour::ActiveObject() {
  if (!engine::ActiveSelf(gameObject())) engine::SetActive(gameObject(), true);
}

void IHalcyUIBehaviour::DeactiveObject() {
  if (engine::ActiveSelf(gameObject())) engine::SetActive(gameObject(), false);
}

void IHalcyUIBehaviour::SetActiveObject(bool active) {
  if (engine::ActiveSelf(gameObject()) != active) engine::SetActive(gameObject(), active);
}

void IHalcyUIBehaviour::ReleaseObject() {
  OnReleaseObject();
  // Set before the destroy request, so HalcyUIBehaviour::OnDisable can tell a release from an
  // ordinary disable.
  isDestroyed = true;
  engine::Destroy(&gameObject());
}

void IHalcyUIBehaviour::OnApplicationQuit() {
  OnOnApplicationQuit();
  isApplicationQuitting = true;
}
