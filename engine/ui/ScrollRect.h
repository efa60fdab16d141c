#pragma once
// A scrolling view: the content rectangle moves inside the viewport (the scroll rect's
// own rectangle when no viewport is set) by pointer drag and the wheel. Elastic movement
// lets the content be pulled past its edges and springs it back (elasticity is the
// spring's smoothing time); Clamped never lets it past; Unrestricted has no bounds.
// After a drag, inertia carries the content on with its velocity, which decays by
// decelerationRate a second. The content may be scaled (zoom): bounds use its world
// corners. Movement runs in LateUpdate on unscaled time, so a paused game still scrolls.
//
// normalizedPosition is 0..1 per axis (0 left/bottom, 1 right/top); writes are clamped
// to 0..1.
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* value) { content_ = value; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* value) { viewport_ = value; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType value) { movementType_ = value; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float value) { decelerationRate_ = value; }
  // Content units per wheel unit (a notch is 120).
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 value) { velocity_ = value; }
  void StopMovement() { velocity_ = Vector2(0, 0); }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

  // Called with the normalized position whenever the content moved or the bounds changed.
  Event<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // The viewport in use (the viewport, else this rectangle).
  RectTransform* viewRect() const;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
  };
  void UpdateBounds();
  Box ContentBoundsInView() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_, contentStartPosition_;
  Box viewBounds_, contentBounds_;
  Vector2 prevPosition_;
  Box prevViewBounds_, prevContentBounds_;
  bool hasPrev_ = false;
  Event<Vector2> onValueChanged_;
};

}  // namespace engine
