#include "game/HalcyFramework/Utils/SceneObjectExtensions.h"
#include "engine/core/GameObject.h"

void SceneObjectExtensions::SetActiveObject(engine::GameObject* obj, bool active) {
  if (obj == nullptr || obj->IsDestroyed()) return;
  if (obj->activeSelf() != active) obj->SetActive(active);
}

void SceneObjectExtensions::SetActiveObjects(std::span<engine::GameObject* const> objects, bool active) {
  for (engine::GameObject* obj : objects) SetActiveObject(obj, active);
}

void SceneObjectExtensions::SetActiveObjects(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                             bool active) {
  for (const auto& obj : objects) SetActiveObject(obj.Get(), active);
}

void SceneObjectExtensions::ReleaseObject(engine::GameObject* obj) {
  if (obj == nullptr || obj->IsDestroyed()) return;
  engine::Destroy(obj);
}
