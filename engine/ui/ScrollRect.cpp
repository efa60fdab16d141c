/*
 * Moves a content rectangle inside a view. The drag and wheel handlers write the content's
 * anchored position directly, while LateUpdate adds the spring and the coasting, measures drag
 * velocity and raises the change event. UpdateBounds caches the view and content boxes in the
 * view's local space; CalculateOffset and the normalized position work from these boxes, so they
 * must be refreshed before either is used. Setting a normalized position goes through the
 * content's local position instead.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool SameBox(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return rectTransform();
}

// Takes the content's world corners into view space and boxes them, so scale and rotation are
// counted. With no content the box stays at its default.
ScrollRect::Box ScrollRect::ContentBoundsInView() const {
  Box b;
  const RectTransform* content = content_.Get();
  const RectTransform* view = viewRect();
  if (!content || !view) return b;
  const Matrix4x4 toView = view->worldToLocalMatrix();
  // The box starts inside out, so the first corner replaces both limits.
  b.min = Vector2(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  b.max = Vector2(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector3 p = toView.MultiplyPoint3x4(corner);
    b.min = Vector2::Min(b.min, Vector2(p.x, p.y));
    b.max = Vector2::Max(b.max, Vector2(p.x, p.y));
  }
  return b;
}

void ScrollRect::UpdateBounds() {
  const RectTransform* view = viewRect();
  if (!view) return;
  const Rect r = view->rect();
  viewBounds_.min = r.min();
  viewBounds_.max = r.max();
  contentBounds_ = ContentBoundsInView();
  if (!content_.Get()) return;
  // Content smaller than the view is treated as view-sized, placed by its pivot, so it
  // rests where its pivot says instead of sliding around.
  auto adjust = [&](Box& content) {
    Vector2 size = content.size(), center = content.center();
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = content_->pivot();
    for (int a = 0; a < 2; ++a) {
      if (excess[a] > 0.0f) {
        // Moves the centre so that the pivot's side stays put. With a view 100 high, content 60
        // high and pivot y 1, the excess is 40: the centre drops by 20, the height becomes 100 and
        // the top edge is where it was.
        center[a] -= excess[a] * (pivot[a] - 0.5f);
        size[a] = viewBounds_.size()[a];
      }
    }
    content.min = center - size * 0.5f;
    content.max = center + size * 0.5f;
  };
  adjust(contentBounds_);
  // For a gap at one edge, takes the shift that closes it, limited by the room at the opposite
  // edge. View 0 to 100 with content -150 to 80 gives min(150, 20) = 20. This changes the cached
  // box, not the content's transform.
  if (movementType_ == MovementType::Clamped) {
    Vector2 delta;
    for (int a = 0; a < 2; ++a) {
      if (viewBounds_.max[a] > contentBounds_.max[a])
        delta[a] =
            std::min(viewBounds_.min[a] - contentBounds_.min[a], viewBounds_.max[a] - contentBounds_.max[a]);
      else if (viewBounds_.min[a] < contentBounds_.min[a])
        delta[a] =
            std::max(viewBounds_.min[a] - contentBounds_.min[a], viewBounds_.max[a] - contentBounds_.max[a]);
    }
    if (delta.sqrMagnitude() > 1e-10f) {
      contentBounds_.min += delta;
      contentBounds_.max += delta;
      adjust(contentBounds_);
    }
  }
}

// Returns the shift that would bring the content back over the view's edges if it first moved by
// delta; zero means no correction. View 0 to 100 and content 10 to 250 on x give -10. Gaps up to
// 0.001 are ignored as rounding, and a locked axis stays at zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
  if (horizontal_) {
    const float maxOffset = viewBounds_.max.x - max.x, minOffset = viewBounds_.min.x - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical_) {
    const float maxOffset = viewBounds_.max.y - max.y, minOffset = viewBounds_.min.y - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// Turns a pull past the edge into the smaller distance shown. It keeps the sign and approaches the
// view size without reaching it: a pull of 100 in a view of 100 gives about 35. The negated test
// also turns away a NaN size.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (!(viewSize > 0.0f)) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A locked axis keeps its current value, and this happens before the finite test so a bad number
// on that axis does no harm. A non-finite position is dropped whole. Bounds are refreshed after a
// real move, so callers can go on using them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector2 current = content->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  if (position.x != current.x || position.y != current.y) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// A left press stops coasting content even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  velocity_ = Vector2(0, 0);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_.Get()) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2(0, 0);
  // If the pointer can't be mapped onto the view, dragging_ isn't set here, and OnDrag ignores
  // moves while it is false.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_))
    return;
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_.Get())
    return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  UpdateBounds();
  const Vector2 pointerDelta = local - pointerStartLocalCursor_;
  // Measured from the drag's start, not from the last event, so the rubber effect isn't applied
  // again to an already damped position.
  Vector2 position = contentStartPosition_ + pointerDelta;
  // The cached box matches the content's present position, so the offset is asked for the step
  // from there to the wanted position.
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // The full correction has already been added; this gives back the damped part of the pull. An
    // offset of -100 in a view of 100 leaves the content about 35 past its edge.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Velocity is kept, so LateUpdate can carry the content on.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || !content_.Get()) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // Wheel up moves the content down (shows what is above).
  delta.y *= -1.0f;
  if (vertical_ && !horizontal_) {
    // With one axis open, the larger wheel component drives it, so a sideways wheel also scrolls a
    // vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  // Tells the next LateUpdate to use a softer spring; that pass clears the flag.
  if (eventData.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  if (movementType_ == MovementType::Clamped)
    position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2(0, 0);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2(0, 0));
  // Movement and the velocity division below need a positive time step. The change check further
  // down still runs when it is zero.
  if (dt > 0.0f) {
    if (!dragging_ && (offset.sqrMagnitude() > 0.0f || velocity_.sqrMagnitude() > 0.0f)) {
      Vector2 position = content->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (movementType_ == MovementType::Elastic && offset[a] != 0.0f) {
          float speed = velocity_[a];
          float smoothTime = elasticity_;
          // Tripling the smoothing time makes the spring pull back more gently in a frame with
          // wheel input.
          if (scrolling_) smoothTime *= 3.0f;
          position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smoothTime,
                                          std::numeric_limits<float>::infinity(), dt);
          // Speeds under one unit a second are cut to zero, so the movement ends instead of
          // creeping on.
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          velocity_[a] = speed;
        } else if (inertia_) {
          // The power makes the decay independent of frame rate. At a rate of 0.135, a velocity of
          // 1000 falls to 135 after one second, whether in 30 steps or 60.
          velocity_[a] *= std::pow(decelerationRate_, dt);
          if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
          position[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0.0f;
        }
      }
      if (movementType_ == MovementType::Clamped) {
        const Vector2 clamp = CalculateOffset(position - content->anchoredPosition());
        position += clamp;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
      // Blends towards the measured speed, about 16% of the way in a 0.016 second frame, so one
      // uneven frame doesn't decide the speed at release.
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
  }
  const Vector2 now = content->anchoredPosition();
  if (!hasPrev_ || !SameBox(viewBounds_.min, prevViewBounds_.min) ||
      !SameBox(viewBounds_.max, prevViewBounds_.max) ||
      !SameBox(contentBounds_.min, prevContentBounds_.min) ||
      !SameBox(contentBounds_.max, prevContentBounds_.max) || !SameBox(now, prevPosition_)) {
    // The first pass just records a baseline without an event. The position was read before the
    // call, so content moved by a listener differs from it next frame and is reported then.
    if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
    prevPosition_ = now;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
  }
  scrolling_ = false;
}

// The share of the hidden length lying below or left of the view. View 0 to 100 and content -50 to
// 150 hide 100 and give 0.5. Content pulled past an edge can give a value outside 0 to 1. With
// nothing hidden the result is 0 or 1, which avoids dividing by zero.
Vector2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  Vector2 out;
  for (int a = 0; a < 2; ++a) {
    const float hidden = contentBounds_.size()[a] - viewBounds_.size()[a];
    if (hidden <= 0.0f) out[a] = viewBounds_.min[a] > contentBounds_.min[a] + 0.001f ? 1.0f : 0.0f;
    else out[a] = (viewBounds_.min[a] - contentBounds_.min[a]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPositionOnAxis(value.x, 0);
  SetNormalizedPositionOnAxis(value.y, 1);
}

// Finds where the content's lower edge must lie and shifts it there: value 0.25 with 100 hidden
// and the view starting at 0 puts that edge at -25. A non-finite value counts as 0. The horizontal
// and vertical switches aren't consulted, so a locked axis can still be placed.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content) return;
  value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  const float contentMin = viewBounds_.min[axis] - value * hidden;
  // The shift in view units, turned into the content parent's units.
  const float shiftView = contentMin - contentBounds_.min[axis];
  Vector3 shift(0, 0, 0);
  if (axis == 0) shift.x = shiftView;
  else shift.y = shiftView;
  const RectTransform* view = viewRect();
  Vector3 world = view->TransformVector(shift);
  const Transform* parent = content->parent();
  const Vector3 local = parent ? parent->InverseTransformVector(world) : world;
  Vector3 p = content->localPosition();
  const float target = p[axis] + (axis == 0 ? local.x : local.y);
  if (std::fabs(p[axis] - target) > 0.01f) {
    if (axis == 0) p.x = target;
    else p.y = target;
    content->SetLocalPosition(p);
    // Clears leftover speed on this axis so coasting doesn't carry the content off the requested
    // place.
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

}  // namespace engine
