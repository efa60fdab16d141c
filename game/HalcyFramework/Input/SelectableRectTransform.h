#pragma once
// Marks the rectangle that the keyboard/gamepad selection frame covers for a control
// (UI behaviours hold one in selectableTransform). It has no behaviour of its own.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "game/HalcyFramework/Base/IHalcyUIBehaviour.h"

class SelectableRectTransform : public IHalcyUIBehaviour {
 public:
  engine::Ref<engine::RectTransform> rectTransform;

  // The covered rect's local rectangle; empty when no rect is set.
  engine::Rect rect() const;

  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
