#pragma once
// The desktop event system, able to say which scene object a pointer is over (for
// screens that react to what the mouse rests on without handling its events).
#include "engine/ui/EventSystems/EventSystem.h"

class DesktopInputModuleV2 : public engine::EventSystem {
 public:
  // The object hit by the current raycast of the last event of that pointer; null when
  // the pointer has no event yet.
  engine::GameObject* SceneObjectUnderPointer(int pointerId) const;
  // The same for the left mouse button.
  engine::GameObject* SceneObjectUnderPointer() const { return SceneObjectUnderPointer(kMouseLeftId); }
};
