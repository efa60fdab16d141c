#pragma once
// What every UI event carries: whether a handler has used it up, and the object that was
// selected when it was sent. Handlers take it by reference; the sender owns it.
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class BaseEventData {
 public:
  BaseEventData() = default;
  virtual ~BaseEventData() = default;
  BaseEventData(const BaseEventData&) = default;
  BaseEventData& operator=(const BaseEventData&) = default;

  // A used event is not passed on to further handlers.
  bool used() const { return used_; }
  void Use() { used_ = true; }
  // Makes the event fresh for the next dispatch.
  virtual void Reset() { used_ = false; }

  Ref<GameObject> selectedObject;

 private:
  bool used_ = false;
};

}  // namespace engine
