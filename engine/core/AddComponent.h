#pragma once
// GameObject::AddComponent through a reference to the object alone, for templates that
// make a component on an object they only pass along (GameObject's definition not needed).
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T& AddComponentTo(GameObject& object, Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  if constexpr (std::is_base_of_v<Behaviour, T>) HookTraits::Mark(ref);
  detail::Attach(object, std::move(owned));
  return ref;
}

}  // namespace engine
