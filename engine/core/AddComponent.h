#pragma once
// GameObject::AddComponent through a reference to the object alone, for templates that
// make a component on an object they only pass along (GameObject's definition not needed).
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectStorage.h"

namespace engine {

template <class T, class... Args>
T& AddComponentTo(GameObject& object, Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  std::unique_ptr<T> owned;
  if constexpr (sizeof...(Args) == 0 && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    // What make_unique<T>() does (value-initialisation: zeroed, then constructed), with a
    // faster clearing of the pooled block.
    void* memory = detail::ObjectStorage::AllocateZeroed(sizeof(T));
    try {
      owned.reset(::new (memory) T);
    } catch (...) {
      detail::ObjectStorage::Free(memory, sizeof(T));
      throw;
    }
  } else {
    owned = std::make_unique<T>(std::forward<Args>(args)...);
  }
  T& ref = *owned;
  if constexpr (std::is_base_of_v<Behaviour, T>) HookTraits::Mark(ref);
  detail::Attach(object, std::move(owned));
  return ref;
}

}  // namespace engine
