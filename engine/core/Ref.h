#pragma once
// Ref<T>: a generation-checked handle to an engine object. It reads null once the
// object is destroyed, so holders never dangle.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
namespace detail {
// Game objects are held by handle in many headers that never see their definition: these
// two conversions, defined beside GameObject, let Ref<GameObject> work there too.
const Object* ObjectOfGameObject(const GameObject* object);
GameObject* GameObjectOfObject(Object* object);

template <class T>
const Object* AsObject(T* object) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) return ObjectOfGameObject(object);
  else return object;
}
template <class T>
T* FromObject(Object* object) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) return GameObjectOfObject(object);
  else return static_cast<T*>(object);
}
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit so a pointer can be stored where a Ref is held
    if (object) {
      const Object* base = detail::AsObject(object);
      slot_ = base->HandleSlot();
      generation_ = base->HandleGeneration();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : slot_(other.Slot()), generation_(other.Generation()) {}

  // The object, or nullptr once it is destroyed.
  T* Get() const { return detail::FromObject<T>(HandleTable::Lookup(slot_, generation_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { slot_ = generation_ = 0; }

  // Two handles are equal when they name the same object (a destroyed one keeps its identity).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return slot_ == other.Slot() && generation_ == other.Generation();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  std::uint32_t Slot() const { return slot_; }
  std::uint32_t Generation() const { return generation_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Checked cast between handle types (dynamic, so interfaces work too).
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& r) const noexcept {
    return (static_cast<std::size_t>(r.Generation()) << 32) ^ r.Slot();
  }
};
