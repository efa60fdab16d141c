#pragma once
// A navigation event: the direction the keys, d-pad or stick asked for.
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystems/BaseEventData.h"

namespace engine {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
 public:
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
