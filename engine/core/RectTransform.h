#pragma once
// The transform of a UI element: a rectangle placed by anchors in its parent's
// rectangle. anchorMin/anchorMax are fractions of the parent's rectangle; anchoredPosition
// is the pivot's offset from the anchor reference point (the anchors interpolated by the
// pivot); sizeDelta is the size beyond the anchors' span. Local position stays the
// source of truth for matrices; whenever this rectangle changes, the children keep their
// anchored positions, as a layout does. A rect transform whose parent is not one treats
// the parent rectangle as empty, so its size is its sizeDelta.
//
// Made by GameObject::CreateUI, or GameObject::AddRectTransform on an existing object.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to the anchor corners.
  Vector2 offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2(1, 1) - pivot_);
  }
  void SetOffsetMax(Vector2 v);
  // Sets the size along one axis, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In local space: the pivot is the origin.
  Rect rect() const { return RectIn(ParentRect()); }
  // The parent as a rect transform; null when it is a plain transform or absent.
  RectTransform* parentRectTransform() const;

  // Corners in the order lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

 private:
  friend class World;
  RectTransform() = default;

  Rect ParentRect() const;
  Rect RectIn(const Rect& parentRect) const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  void SetLocalXY(Vector2 v);
  // Runs change, keeping the anchored position, then re-anchors the children.
  template <class F>
  void ChangeKeepingAnchoredPosition(F change);
  void ReanchorChildren(const Rect& oldRect);
  void OnParentRectChanged(const Rect& oldParentRect, const Rect& newParentRect);
  void BeforeParentChange() override;
  void AfterParentChange(bool worldPositionStays) override;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // Kept across a change of parent.
  Rect rectBeforeReparent_;
  Vector2 anchoredBeforeReparent_;
};

}  // namespace engine
