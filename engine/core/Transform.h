#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy
// (parent, ordered children). Every game object has exactly one, made with it; UI
// objects have the RectTransform kind (RectTransform.h).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
 public:
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world placement; false keeps the local values.
  // Moving under a parent in another scene moves the subtree into that scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  bool IsChildOf(const Transform& other) const;  // true for itself too

  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name, or a path of names split by '/' ("Viewport/Content").
  Transform* Find(std::string_view path) const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    Touch();
  }

  // Roots (most moving objects) read and write their local values directly.
  Vector3 position() const { return parent_ ? ParentedPosition() : localPosition_; }
  void SetPosition(Vector3 p) {
    if (parent_) SetParentedPosition(p);
    else localPosition_ = p;
    Touch();
  }
  Quaternion rotation() const { return parent_ ? ParentedRotation() : localRotation_; }
  void SetRotation(Quaternion q) {
    if (parent_) SetParentedRotation(q);
    else localRotation_ = q;
    Touch();
  }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  // Renewed by every write of the local values or of the parent, and never shared by two
  // transforms: a root whose stamp is the one seen at an earlier read is where it was then.
  std::uint64_t changeStamp() const { return stamp_; }
  // The newest change stamp of this transform and its ancestors. Stamps only grow, so this
  // number is unchanged exactly while nothing moved the transform in the world: a cache of
  // anything built from the world placement keys on it.
  std::uint64_t worldStamp() const {
    std::uint64_t s = stamp_;
    for (const Transform* p = parent_; p; p = p->parent_) s = p->stamp_ > s ? p->stamp_ : s;
    return s;
  }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

 protected:
  Transform() = default;
  // Around a change of parent, for kinds whose geometry depends on the parent's.
  virtual void BeforeParentChange() {}
  virtual void AfterParentChange(bool /*worldPositionStays*/) {}

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  Vector3 ParentedPosition() const;
  void SetParentedPosition(Vector3 p);
  Quaternion ParentedRotation() const;
  void SetParentedRotation(Quaternion q);
  void Touch() { stamp_ = ++stampCounter_; }

  static inline std::uint64_t stampCounter_ = 0;  // main thread only, like the objects
  // What the per-frame reads and writes touch (the stamp, the parent and the pose) sits
  // together, so a moving object's transform costs one or two cache lines, not three.
  std::uint64_t stamp_ = ++stampCounter_;
  Transform* parent_ = nullptr;
  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3(1, 1, 1);

  std::vector<Transform*> children_;
  bool pruneChildren_ = false;  // some children die in the running teardown
};

}  // namespace engine
