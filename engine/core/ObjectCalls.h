#pragma once
// A game object's everyday operations as free functions over a declared GameObject:
// creating, its transform, active flags, name, tag, layer, scene, component lookups and
// AddComponentTo. Code outside engine/core uses these instead of GameObject's members so
// that a change to GameObject.h rebuilds only the units that reach its internals; the
// engine's own per-frame code keeps the inline members.
#include <string>
#include <vector>

#include "engine/core/AddComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

// GameObject::Create and CreateUI: an object in the active scene, or under parent in the
// parent's scene; the UI one has a RectTransform.
GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
GameObject& CreateUIObject(std::string name = "GameObject", Transform* parent = nullptr);

Transform& TransformOf(const GameObject& object);
// Null unless the object is a UI element.
RectTransform* RectTransformOf(const GameObject& object);
// Makes the object a UI element in place (see GameObject::AddRectTransform).
RectTransform& AddRectTransform(GameObject& object);

// Runs the subtree's OnEnable/OnDisable hooks inside the call, as GameObject::SetActive.
void SetActive(GameObject& object, bool active);
bool ActiveSelf(const GameObject& object);
inline bool ActiveInHierarchy(const GameObject& object) { return detail::ActiveInHierarchy(object); }

const std::string& NameOf(const GameObject& object);
void SetName(GameObject& object, std::string name);
const std::string& TagOf(const GameObject& object);
void SetTag(GameObject& object, std::string tag);
bool CompareTag(const GameObject& object, const std::string& tag);
int LayerOf(const GameObject& object);
void SetLayer(GameObject& object, int layer);
// Null for template prototypes.
Scene* SceneOf(const GameObject& object);
bool IsPendingDestroy(const GameObject& object);
bool IsDestroyed(const GameObject& object);

// The lookups of GameObject::GetComponent* (FindComponent<T> is in Component.h).
template <class T>
std::vector<T*> FindComponents(const GameObject& object) {
  std::vector<T*> out;
  detail::AppendAll(detail::ComponentsOf(object), out);
  return out;
}
template <class T>
T* FindComponentInParent(const GameObject& object, bool includeInactive = false) {
  return detail::FirstInParent<T>(object, includeInactive);
}
template <class T>
T* FindComponentInChildren(const GameObject& object, bool includeInactive = false) {
  return detail::FirstInChildren<T>(object, includeInactive);
}
template <class T>
std::vector<T*> FindComponentsInChildren(const GameObject& object, bool includeInactive = false) {
  std::vector<T*> out;
  detail::AppendInChildren(object, out, includeInactive);
  return out;
}

}  // namespace engine
