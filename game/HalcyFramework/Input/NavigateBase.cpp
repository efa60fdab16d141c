/*
 * Turns a stored object link into its INavigate, and an INavigate back into its scene object,
 * giving null where nothing matches.
 */
#include "game/HalcyFramework/Input/NavigateBase.h"
#include "engine/core/ObjectCalls.h"

INavigate* NavigateBase::Linked(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* g = object.Get();
  return g ? engine::FindComponent<INavigate>(*g) : nullptr;
}

engine::GameObject* NavigateBase::ObjectOf(INavigate* value) {
  auto* component = dynamic_cast<engine::Component*>(value);
  return component ? &component->gameObject() : nullptr;
}
