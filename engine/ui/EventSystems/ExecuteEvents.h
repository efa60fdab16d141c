#pragma once
// Delivering one UI event to an object: every enabled handler component of the kind on
// that object receives it, in component order. ExecuteHierarchy sends it to the nearest
// object, from the given one up through its ancestors, that has such a handler.
//
// Handlers may destroy objects or components while an event runs: destruction waits for
// the end of the frame, and each handler is checked alive before its call.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine::ExecuteEvents {

template <class H>
bool IsHandler(const Component& c) {
  const auto* b = dynamic_cast<const Behaviour*>(&c);
  return b && b->isActiveAndEnabled() && dynamic_cast<const H*>(&c) != nullptr;
}

template <class H>
bool CanHandle(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const auto& c : object.components())
    if (!c->IsDestroyed() && IsHandler<H>(*c)) return true;
  return false;
}

// Calls fn(handler&) on every handler of kind H on target; false when there is none.
template <class H, class Fn>
bool Execute(GameObject* target, Fn&& fn) {
  if (!target || !target->activeInHierarchy()) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components())
    if (!c->IsDestroyed() && IsHandler<H>(*c)) handlers.emplace_back(c.get());
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.Get();
    if (!c || !IsHandler<H>(*c)) continue;
    fn(*dynamic_cast<H*>(c));
  }
  return !handlers.empty();
}

// The object itself or its nearest ancestor with a handler of kind H; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Sends to GetEventHandler<H>(root); returns the object that handled it (or null).
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* root, Fn&& fn) {
  GameObject* handler = GetEventHandler<H>(root);
  if (handler) Execute<H>(handler, fn);
  return handler;
}

}  // namespace engine::ExecuteEvents
