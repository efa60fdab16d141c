/*
 * Connects a collider component to the physics world and answers geometry queries from stored
 * data. Enabling joins the current world and disabling leaves it; setters that alter a joined
 * collider make the world rebuild or re-add it. The queries combine the stored shapes with the
 * pose the world last wrote, not the live transform. The world is held weakly, so each use locks
 * it first and copes with it being gone.
 */
#include "engine/physics/Collider2D.h"

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeDistance2D.h"

namespace engine {

Collider2D::~Collider2D() {
  // Torn down without hooks (the engine going away): leave the world quietly.
  if (auto w = world_.lock()) w->Remove(*this, false);
}

void Collider2D::OnEnable() {
  auto w = PhysicsWorld2D::CurrentShared();
  world_ = w;
  w->Add(*this);
}

void Collider2D::OnDisable() {
  if (auto w = world_.lock()) w->Remove(*this, true);
}

void Collider2D::OnTransformParentChanged() {
  if (auto w = world_.lock(); w && slot_ >= 0) w->ParentChanged(*this);
}

void Collider2D::ShapeChanged() {
  // Set even when out of the world, where no rebuild happens now, so the change is still on record
  // at the next join.
  shapesStale_ = true;
  if (auto w = world_.lock(); w && slot_ >= 0) w->Rebuild(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  auto w = world_.lock();
  if (!w || slot_ < 0) {
    isTrigger_ = trigger;
    return;
  }
  // Its pairs change owner and meaning: end them now, then join again as the new kind.
  w->Remove(*this, true);
  isTrigger_ = trigger;
  w->Add(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset.x == offset_.x && offset.y == offset_.y) return;
  offset_ = offset;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

Bounds Collider2D::bounds() const {
  Bounds b;
  // Shapes are kept after leaving the world, so the slot has to be tested as well as the list.
  if (slot_ < 0 || shapes_.empty()) return b;
  b2AABB all;
  // The first box seeds the union, because b2AABB does not initialise its corners.
  shapes_.front().shape().ComputeAABB(&all, xf_, 0);
  for (std::size_t i = 1; i < shapes_.size(); ++i) {
    b2AABB box;
    shapes_[i].shape().ComputeAABB(&box, xf_, 0);
    all.Combine(box);
  }
  b.SetMinMax(Vector3(all.lowerBound.x, all.lowerBound.y, 0.0f),
              Vector3(all.upperBound.x, all.upperBound.y, 0.0f));
  return b;
}

int Collider2D::Overlap(const ContactFilter2D& filter, std::vector<Ref<Collider2D>>& results) const {
  auto w = world_.lock();
  if (!w) {
    results.clear();
    return 0;
  }
  return w->OverlapCollider(*this, filter, results);
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
  // Out of the world the input comes back unchanged, the same answer as for a point inside.
  if (slot_ < 0 || shapes_.empty()) return point;
  float best = std::numeric_limits<float>::max();
  b2Vec2 result(point.x, point.y);
  for (const PhysicsShape2D& s : shapes_) {
    float d = 0.0f;
    const b2Vec2 p = ClosestShapePoint(s, xf_, b2Vec2(point.x, point.y), &d);
    if (d < best) {
      best = d;
      result = p;
    }
  }
  return {result.x, result.y};
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
  ColliderDistance2D out;
  if (slot_ < 0 || other.slot_ < 0 || shapes_.empty() || other.shapes_.empty()) return out;
  out.isValid = true;
  out.distance = std::numeric_limits<float>::max();
  for (const PhysicsShape2D& a : shapes_) {
    for (const PhysicsShape2D& b : other.shapes_) {
      b2Vec2 pa, pb;
      const float d = SignedShapeDistance(a, xf_, b, other.xf_, &pa, &pb);
      // Distances are signed, so the deepest overlap wins over a gap: -0.3 is chosen before 0.1.
      // On a tie the earlier pair stays.
      if (d < out.distance) {
        out.distance = d;
        out.pointA = {pa.x, pa.y};
        out.pointB = {pb.x, pb.y};
      }
    }
  }
  return out;
}

int Collider2D::GetShapes(PhysicsShapeGroup2D& group) const {
  group.Clear();
  if (slot_ < 0) return 0;
  const float c = xf_.q.c, s = xf_.q.s;
  // The matrix carries the pose, and the vertices below stay in the collider's own frame; callers
  // must apply it to get world points.
  Matrix4x4 m = Matrix4x4::identity;
  m(0, 0) = c;
  m(0, 1) = -s;
  m(1, 0) = s;
  m(1, 1) = c;
  m(0, 3) = xf_.p.x;
  m(1, 3) = xf_.p.y;
  group.localToWorldMatrix = m;
  for (const PhysicsShape2D& shape : shapes_) {
    // The start index is read before this shape's points are appended: after a four-point shape at
    // 0, the next starts at 4.
    group.shapes.push_back(
        {shape.type, shape.radius, static_cast<int>(group.vertices.size()), shape.pointCount});
    for (int i = 0; i < shape.pointCount; ++i) {
      const b2Vec2 v = shape.points[static_cast<std::size_t>(i)];
      group.vertices.emplace_back(v.x, v.y);
    }
  }
  return static_cast<int>(group.shapes.size());
}

}  // namespace engine
