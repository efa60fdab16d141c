#pragma once
// Moves its element along with a scroll view by the scroll distance times a ratio: a
// parallax layer, or a follower of a list. The content and viewport sizes are taken at
// initialisation and on RecalculateSizes only.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UIScrollMoveRatioComponent : public HalcyUIBehaviour {
 public:
  engine::Ref<engine::ScrollRect> scrollView;
  float moveRatio = 1;
  bool moveHorizontal = true;
  bool moveVertical = true;
  bool reverseHorizontal = false;
  bool reverseVertical = false;
  engine::Ref<engine::RectTransform> ownRect;
  engine::Vector2 initialPosition;
  engine::Vector2 lastScrollPosition;
  engine::Vector2 contentSize;
  engine::Vector2 viewportSize;

  void ResetPosition();
  void RecalculateSizes() { CalculateSizes(); }
  // The element's move for a change of the normalized scroll position from last to now.
  engine::Vector2 Offset(engine::Vector2 last, engine::Vector2 now) const;

 protected:
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;
  void OnInitUIElement() override;

 private:
  void CalculateSizes();
};
