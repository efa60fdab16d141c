/*
 * Keeps a value within its limits and turns pointer and arrow input into changes of it. A press or
 * drag goes through UpdateDrag to a 0..1 fraction and then a value, while an arrow adds a step to
 * value(); both end in Set. Set clamps, stores, moves the rectangles and then raises the event, so
 * a listener finds them already in place. offset_ carries a grab from OnPointerDown to the drags
 * after it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float input) const {
  // NaN would pass straight through std::clamp, so non-finite input becomes minValue_. The limits
  // are put in order because std::clamp needs lo <= hi and the setters accept a minimum above the
  // maximum.
  if (!std::isfinite(input)) input = minValue_;
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  float v = std::clamp(input, lo, hi);
  if (wholeNumbers_) v = std::nearbyint(v);
  return v;
}

float Slider::value() const { return wholeNumbers_ ? std::nearbyint(value_) : value_; }

void Slider::Set(float input, bool notify) {
  const float v = ClampValue(input);
  if (value_ == v) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(v);
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  // Set returns early when the value still fits, yet its place in the range has moved: 5 is
  // halfway in 0..10 but at 0.75 in -10..10.
  UpdateVisuals();
}
void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}
// The rounded value is stored, so 0.6 becomes 1 and stays 1 when rounding is turned off again.
void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction value) {
  direction_ = value;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetFillRect(RectTransform* value) {
  fillRect_ = value;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* value) {
  handleRect_ = value;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect_.Get()) {
    // The anchors across the slider's axis keep their values. With n = 0.25 a reversed fill spans
    // 0.75 to 1 and the handle sits at 0.75.
    Vector2 anchorMin = fill->anchorMin(), anchorMax = fill->anchorMax();
    if (reverse()) {
      anchorMin[a] = 1.0f - n;
      anchorMax[a] = 1.0f;
    } else {
      anchorMin[a] = 0.0f;
      anchorMax[a] = n;
    }
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 anchorMin = handle->anchorMin(), anchorMax = handle->anchorMax();
    anchorMin[a] = anchorMax[a] = reverse() ? 1.0f - n : n;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
  RectTransform* clickRect = nullptr;
  if (RectTransform* h = handleRect_.Get()) clickRect = h->parentRectTransform();
  if (!clickRect)
    if (RectTransform* f = fillRect_.Get()) clickRect = f->parentRectTransform();
  if (!clickRect) return;
  const Rect r = clickRect->rect();
  // The negated test refuses a NaN size as well as zero, ahead of the division below.
  if (!(r.size()[axis()] > 0.0f)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, camera,
                                                                local))
    return;
  // In a rect that starts at -100 and is 200 wide, local 50 without an offset gives 150 / 200 =
  // 0.75, or 0.25 when reversed.
  local = local - r.position() - offset_;
  const float v = std::clamp(local[axis()] / r.size()[axis()], 0.0f, 1.0f);
  SetNormalizedValue(reverse() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  // Cleared first, or the offset of an earlier grab would shift a press outside the handle.
  offset_ = Vector2(0, 0);
  RectTransform* handle = handleRect_.Get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position,
                                                                   eventData.enterEventCamera())) {
    // Grabbing the handle keeps it under the pointer instead of jumping to it.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                 eventData.pressEventCamera(), local))
      offset_ = local - handle->rect().center();
  } else {
    UpdateDrag(eventData, eventData.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
  UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

float Slider::StepSize() const { return wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f; }

void Slider::OnMove(AxisEventData& eventData) {
  if (!IsActive() || !IsInteractable()) {
    Selectable::OnMove(eventData);
    return;
  }
  const bool horizontal = axis() == 0;
  const float sign = reverse() ? -1.0f : 1.0f;
  switch (eventData.moveDir) {
    case MoveDirection::Left:
    case MoveDirection::Right:
      if (horizontal) {
        // At a limit Set clamps the step away, but the event is still used and navigation skipped.
        // A reversed direction flips the sign, so Right lowers a right-to-left value.
        SetValue(value() + (eventData.moveDir == MoveDirection::Right ? 1.0f : -1.0f) * sign * StepSize());
        eventData.Use();
        return;
      }
      break;
    case MoveDirection::Up:
    case MoveDirection::Down:
      if (!horizontal) {
        SetValue(value() + (eventData.moveDir == MoveDirection::Up ? 1.0f : -1.0f) * sign * StepSize());
        eventData.Use();
        return;
      }
      break;
    case MoveDirection::None: break;
  }
  Selectable::OnMove(eventData);
}

}  // namespace engine
