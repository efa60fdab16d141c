#pragma once
// A component: a part of a game object. Plain components carry data; those with
// lifecycle hooks derive from Behaviour.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  // Shortcuts to the same lookups on the owning game object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Demangled C++ type of the most derived class, used by logs and state dumps.
  std::string TypeName() const;

  // A Destroy() is queued for the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // The component as a Behaviour, or null: a flag read, for the engine's own walks.
  Behaviour* AsBehaviour();

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  // The flags first: they fill the padding after Object's own flag, so a component's
  // header is six words and the fields of its kind start that much nearer its first line.
  bool pendingDestroy_ = false;
  bool freeing_ = false;
  bool isBehaviour_ = false;  // set by Behaviour's constructor
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, cached for the per-frame reads
};

// Deferred to the end of the frame: an object goes with its whole subtree; a component alone.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T>
void Destroy(const Ref<T>& ref) {
  if (T* t = ref.Get()) Destroy(t);
}

// The component lookups work over these reads of a game object, defined beside it, so a
// unit that only looks components up needs no GameObject definition.
namespace detail {
using ComponentSpan = std::span<const std::unique_ptr<Component>>;
ComponentSpan ComponentsOf(const GameObject& object);
bool ActiveInHierarchy(const GameObject& object);
const GameObject* ParentOf(const GameObject& object);
std::size_t ChildCount(const GameObject& object);
const GameObject& ChildAt(const GameObject& object, std::size_t index);
// The owner: attaches a made component, as AddComponent does.
void Attach(GameObject& object, std::unique_ptr<Component> component);

template <class T>
T* FirstOf(ComponentSpan components) {
  for (const auto& c : components)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
  return nullptr;
}
template <class T>
void AppendAll(ComponentSpan components, std::vector<T*>& out) {
  for (const auto& c : components)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
}
// The object first, then its ancestors; inactive objects are skipped unless asked.
template <class T>
T* FirstInParent(const GameObject& object, bool includeInactive) {
  for (const GameObject* g = &object; g; g = ParentOf(*g)) {
    if (!includeInactive && !detail::ActiveInHierarchy(*g)) continue;
    if (T* c = FirstOf<T>(ComponentsOf(*g))) return c;
  }
  return nullptr;
}
// Depth first, the object first.
template <class T>
T* FirstInChildren(const GameObject& object, bool includeInactive) {
  if (!includeInactive && !detail::ActiveInHierarchy(object)) return nullptr;
  if (T* c = FirstOf<T>(ComponentsOf(object))) return c;
  for (std::size_t i = 0, n = ChildCount(object); i < n; ++i)
    if (T* c = FirstInChildren<T>(ChildAt(object, i), includeInactive)) return c;
  return nullptr;
}
template <class T>
void AppendInChildren(const GameObject& object, std::vector<T*>& out, bool includeInactive) {
  if (!includeInactive && !detail::ActiveInHierarchy(object)) return;
  AppendAll(ComponentsOf(object), out);
  for (std::size_t i = 0, n = ChildCount(object); i < n; ++i)
    AppendInChildren(ChildAt(object, i), out, includeInactive);
}
}  // namespace detail

// GameObject::GetComponent<T> through a reference to the object alone.
template <class T>
T* FindComponent(const GameObject& object) {
  return detail::FirstOf<T>(detail::ComponentsOf(object));
}

template <class T>
T* Component::GetComponent() const {
  return detail::FirstOf<T>(detail::ComponentsOf(*gameObject_));
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  std::vector<T*> out;
  detail::AppendAll(detail::ComponentsOf(*gameObject_), out);
  return out;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return detail::FirstInParent<T>(*gameObject_, includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return detail::FirstInChildren<T>(*gameObject_, includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::AppendInChildren(*gameObject_, out, includeInactive);
  return out;
}

}  // namespace engine
