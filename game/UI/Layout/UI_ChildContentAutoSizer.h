#pragma once
// Resizes its element to the bounds of its active descendants plus a padding on each side,
// when asked (CalculateAndSetSize); templates bind it after filling a panel.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

class UI_ChildContentAutoSizer : public engine::Behaviour {
 public:
  engine::Vector2 padding{10, 10};
  engine::Ref<engine::RectTransform> ownRect;

  engine::Vector2 Padding() const { return padding; }
  engine::Vector2 GetPadding() const { return padding; }
  void SetPadding(float x, float y) { padding = engine::Vector2(x, y); }
  void SetPadding(engine::Vector2 p) { padding = p; }

  void CalculateAndSetSize();
  // The union of the active descendants' boxes, relative to this element's centre; an empty
  // rectangle (with a warning) when there is none.
  engine::Rect CalculateChildrenBounds();
  engine::Rect GetElementBounds(engine::RectTransform& child);
  engine::Rect GetElementBoundsLegacy(engine::RectTransform& child);

 protected:
  void Awake() override;
};
