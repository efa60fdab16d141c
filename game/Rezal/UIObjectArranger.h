#pragma once
// An authoring aid: stacks a UI element's active children in a row or a column from an
// initial offset, each placed by its own pivot and size.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Rezal {

class UIObjectArranger : public engine::Behaviour {
 public:
  enum class LayoutDirection { Horizontal = 0, Vertical = 1 };

  LayoutDirection direction = LayoutDirection::Horizontal;
  float spacing = 10.0f;  // UI units between neighbours
  engine::Vector2 initialOffset{0.0f, 0.0f};

  // A row grows rightward from the offset, a column downward; inactive children and
  // non-UI children keep their place.
  void ArrangeChildren();
};

}  // namespace Rezal
