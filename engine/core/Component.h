#pragma once
// A component: a part of a game object. Plain components carry data; those with
// lifecycle hooks derive from Behaviour.
#include <string>
#include <vector>

#include "engine/core/Object.h"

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
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, cached for the per-frame reads
  bool pendingDestroy_ = false;
  bool freeing_ = false;
  bool isBehaviour_ = false;  // set by Behaviour's constructor
};

}  // namespace engine
