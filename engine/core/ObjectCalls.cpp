/*
 * Forwards each call to the GameObject member of the same purpose and keeps no state of its own,
 * so hooks, ordering and failures are those of the member. The bodies sit here because they need
 * the full GameObject definition, which the header only declares.
 */
#include "engine/core/ObjectCalls.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

GameObject& CreateObject(std::string name, Transform* parent) {
  return GameObject::Create(std::move(name), parent);
}
GameObject& CreateUIObject(std::string name, Transform* parent) {
  return GameObject::CreateUI(std::move(name), parent);
}

// A const object still yields a mutable transform: const covers the game object itself, not the
// parts it hands out.
Transform& TransformOf(const GameObject& object) { return object.transform(); }
RectTransform* RectTransformOf(const GameObject& object) { return object.rectTransform(); }
RectTransform& AddRectTransform(GameObject& object) { return object.AddRectTransform(); }

void SetActive(GameObject& object, bool active) { object.SetActive(active); }
bool ActiveSelf(const GameObject& object) { return object.activeSelf(); }

// Name and tag come back as references, not copies; a caller that needs the text after the object
// is gone must copy it.
const std::string& NameOf(const GameObject& object) { return object.name(); }
void SetName(GameObject& object, std::string name) { object.SetName(std::move(name)); }
const std::string& TagOf(const GameObject& object) { return object.tag(); }
void SetTag(GameObject& object, std::string tag) { object.SetTag(std::move(tag)); }
bool CompareTag(const GameObject& object, const std::string& tag) { return object.CompareTag(tag); }
int LayerOf(const GameObject& object) { return object.layer(); }
void SetLayer(GameObject& object, int layer) { object.SetLayer(layer); }
Scene* SceneOf(const GameObject& object) { return object.scene(); }
bool IsPendingDestroy(const GameObject& object) { return object.IsPendingDestroy(); }
bool IsDestroyed(const GameObject& object) { return object.IsDestroyed(); }

}  // namespace engine
