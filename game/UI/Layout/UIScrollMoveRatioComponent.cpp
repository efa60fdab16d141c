/*
 * Converts each frame's change in normalized scroll position into a step added to the element's
 * anchored position. Initialisation stores the start position, the scroll baseline and the sizes
 * the steps rely on, and each update moves the baseline on so that no change is counted twice.
 */
#include "game/UI/Layout/UIScrollMoveRatioComponent.h"

#include "engine/core/ObjectCalls.h"

void UIScrollMoveRatioComponent::OnInitUIElement() {
  ownRect = engine::RectTransformOf(gameObject());
  if (ownRect) initialPosition = ownRect->anchoredPosition();
  engine::ScrollRect* scroll = scrollView.Get();
  if (scroll && scroll->content() && scroll->viewport()) {
    lastScrollPosition = scroll->normalizedPosition();
    CalculateSizes();
  }
}

void UIScrollMoveRatioComponent::CalculateSizes() {
  engine::ScrollRect* scroll = scrollView.Get();
  if (!scroll) return;
  if (engine::RectTransform* c = scroll->content()) contentSize = c->rect().size();
  if (engine::RectTransform* v = scroll->viewport()) viewportSize = v->rect().size();
}

void UIScrollMoveRatioComponent::ResetPosition() {
  if (ownRect) ownRect->SetAnchoredPosition(initialPosition);
  // The baseline moves with the reset, or the next update would add scrolling done before it.
  if (scrollView) lastScrollPosition = scrollView->normalizedPosition();
}

engine::Vector2 UIScrollMoveRatioComponent::Offset(engine::Vector2 last, engine::Vector2 now) const {
  engine::Vector2 offset(0, 0);
  if (moveHorizontal) {
    // Scrolling from 0.2 to 0.5 over content 1000 wide at a ratio of 0.5 gives 0.3 * 1000 * 0.5 =
    // 150.
    offset.x = (now.x - last.x) * contentSize.x * moveRatio;
    if (reverseHorizontal) offset.x = -offset.x;
  }
  if (moveVertical) {
    offset.y = (now.y - last.y) * contentSize.y * moveRatio;
    if (reverseVertical) offset.y = -offset.y;
  }
  return offset;
}

void UIScrollMoveRatioComponent::OnUpdate(float /*deltaTime*/) {
  engine::ScrollRect* scroll = scrollView.Get();
  engine::RectTransform* own = ownRect.Get();
  if (!scroll || !own) return;
  const engine::Vector2 now = scroll->normalizedPosition();
  // Added to the current position, so moves made by other code are kept.
  own->SetAnchoredPosition(own->anchoredPosition() + Offset(lastScrollPosition, now));
  lastScrollPosition = now;
}
