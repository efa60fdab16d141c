/*
 * Switches scene objects on or off and destroys them, checking for null and destroyed objects
 * first. The list forms hand each element to SetActiveObject, so one dead entry is skipped and the
 * rest of the list is still processed.
 */
#include "game/HalcyFramework/Utils/SceneObjectExtensions.h"
#include "engine/core/ObjectCalls.h"

void SceneObjectExtensions::SetActiveObject(engine::GameObject* obj, bool active) {
  if (obj == nullptr || engine::IsDestroyed(*obj)) return;
  if (engine::ActiveSelf(*obj) != active) engine::SetActive(*obj, active);
}

void SceneObjectExtensions::SetActiveObjects(std::span<engine::GameObject* const> objects, bool active) {
  for (engine::GameObject* obj : objects) SetActiveObject(obj, active);
}

void SceneObjectExtensions::SetActiveObjects(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                             bool active) {
  for (const auto& obj : objects) SetActiveObject(obj.Get(), active);
}

void SceneObjectExtensions::ReleaseObject(engine::GameObject* obj) {
  if (obj == nullptr || engine::IsDestroyed(*obj)) return;
  engine::Destroy(obj);
}
