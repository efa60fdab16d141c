/*
 * Derives a UI rectangle from its parent's rectangle and carries size changes down the tree. The
 * anchored position isn't stored: it is local x and y minus an anchor reference, which depends on
 * the anchors, the pivot and the parent's rectangle. So a setter reads it first, changes the
 * field, then writes it back as a new local position. Children are then shifted the same way, each
 * handing its own old rectangle to the next level.
 */
#include "engine/core/RectTransform.h"

namespace engine {

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
  const RectTransform* p = parentRectTransform();
  // With an empty parent rectangle the anchor reference is the parent's origin, so the anchored
  // position equals local x and y.
  return p ? p->rect() : Rect::zero;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  // With a parent 800 wide, anchors at 0 and 1 and a sizeDelta of -20, the width is 780; pivot 0.5
  // then puts x at -390.
  const Vector2 size(parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // Anchors 0.25 and 0.75 with pivot 0.5 give 0.5; in a parent with x -400 and width 800 the
  // reference is 0.
  const Vector2 a(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                  anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
  return {parentRect.x + parentRect.width * a.x, parentRect.y + parentRect.height * a.y};
}

void RectTransform::SetLocalXY(Vector2 v) {
  Vector3 p = localPosition();
  SetLocalPosition(Vector3(v.x, v.y, p.z));
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 p = localPosition();
  return Vector2(p.x, p.y) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 v) { SetLocalXY(AnchorReference(ParentRect()) + v); }

template <class F>
void RectTransform::ChangeKeepingAnchoredPosition(F change) {
  // Both values depend on the fields that change() writes, so they must be read before it runs.
  const Rect oldRect = rect();
  const Vector2 anchored = anchoredPosition();
  change();
  SetAnchoredPosition(anchored);
  ReanchorChildren(oldRect);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  ChangeKeepingAnchoredPosition([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  ChangeKeepingAnchoredPosition([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
  ChangeKeepingAnchoredPosition([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  ChangeKeepingAnchoredPosition([&] { sizeDelta_ = v; });
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves one corner and leaves the opposite one. With pivot 0.5, size 100 and anchored position
  // 0, the offsets are -50 and 50; setting -30 gives offset 20, size 80 and anchored position 10,
  // so offsetMax is still 50.
  const Vector2 offset = v - offsetMin();
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2(1, 1) - pivot_);
  const Vector2 size = sizeDelta_ - offset;
  ChangeKeepingAnchoredPosition([&] { sizeDelta_ = size; });
  // The helper has just restored the old anchored position, so the new one goes in afterwards.
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  // The pivot weight is the mirror of SetOffsetMin's, which keeps the lower-left corner in place.
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
  const Vector2 size = sizeDelta_ + offset;
  ChangeKeepingAnchoredPosition([&] { sizeDelta_ = size; });
  SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = ParentRect();
  Vector2 d = sizeDelta_;
  // Solves RectIn for sizeDelta: a size of 300 in an 800 wide parent with anchors 0 and 1 needs
  // -500.
  if (axis == Axis::Horizontal) d.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else d.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

void RectTransform::ReanchorChildren(const Rect& oldRect) {
  const Rect now = rect();
  // Children depend only on this rectangle, so an unchanged one ends the recursion here.
  if (now == oldRect) return;
  for (Transform* c : children())
    if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->OnParentRectChanged(oldRect, now);
}

void RectTransform::OnParentRectChanged(const Rect& oldParentRect, const Rect& newParentRect) {
  // The parent has already changed, so rect() would give the new rectangle; the old one is rebuilt
  // from the argument.
  const Rect oldRect = RectIn(oldParentRect);
  const Vector3 p = localPosition();
  const Vector2 anchored = Vector2(p.x, p.y) - AnchorReference(oldParentRect);
  SetLocalXY(AnchorReference(newParentRect) + anchored);
  ReanchorChildren(oldRect);
}

void RectTransform::BeforeParentChange() {
  // Both values are computed from the current parent, so they can't be recovered once it is
  // replaced.
  rectBeforeReparent_ = rect();
  anchoredBeforeReparent_ = anchoredPosition();
}

void RectTransform::AfterParentChange(bool worldPositionStays) {
  // Placed by world position, the anchored position follows from it; placed by local
  // values, the anchored position is what is kept, as when a UI template is put under a panel.
  if (!worldPositionStays) SetAnchoredPosition(anchoredBeforeReparent_);
  // Needed in both modes, since a stretched rectangle can change size under a new parent.
  ReanchorChildren(rectBeforeReparent_);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0), Vector3(r.x + r.width, r.y + r.height, 0),
          Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> c = GetLocalCorners();
  const Matrix4x4 m = localToWorldMatrix();
  for (Vector3& v : c) v = m.MultiplyPoint3x4(v);
  return c;
}

}  // namespace engine
