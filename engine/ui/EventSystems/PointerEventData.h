#pragma once
// A pointer event: which pointer (mouse button or touch), where it is and was pressed,
// how it moved, clicks counted, and the objects it entered, pressed and drags.
// Positions are screen pixels, origin bottom-left.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystems/BaseEventData.h"
#include "engine/ui/EventSystems/RaycastResult.h"

namespace engine {

class GameObject;

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // The event system's id for the mouse or a touch's finger.
  int pointerId = -1;
  Vector2 position;
  Vector2 delta;  // since the last event of this pointer
  Vector2 pressPosition;
  Vector2 scrollDelta;
  InputButton button = InputButton::Left;
  int clickCount = 0;
  float clickTime = 0.0f;  // unscaled time of the last click
  bool dragging = false;
  // Still a click when released: no drag has started since the press.
  bool eligibleForClick = false;
  // Drags start only past the event system's threshold (false: at the first move).
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;     // the object under the pointer that got the enter
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> pointerDrag;      // the object being dragged
  Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not

  RaycastResult pointerCurrentRaycast;  // the topmost hit this frame
  RaycastResult pointerPressRaycast;    // the topmost hit at the press
  // Every object the pointer is inside, from the entered object up to its ancestors.
  std::vector<Ref<GameObject>> hovered;

  // Cameras for screen-to-rectangle conversions (null: an overlay canvas).
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
