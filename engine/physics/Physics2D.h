#pragma once
// The physics settings and queries of the running engine's world (PhysicsWorld2D.h),
// as static calls. Queries fill caller-owned buffers (cleared first, capacity kept) with
// each collider once, in creation order; triggers are included unless the filter
// excludes them; the layer collision matrix plays no part in queries.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Physics2D {
 public:
  static int OverlapCircle(Vector2 centre, float radius, const ContactFilter2D& filter,
                           std::vector<Ref<Collider2D>>& results) {
    return PhysicsWorld2D::Current().OverlapCircle(centre, radius, filter, results);
  }
  static int OverlapBox(Vector2 centre, Vector2 size, float angle, const ContactFilter2D& filter,
                        std::vector<Ref<Collider2D>>& results) {
    return PhysicsWorld2D::Current().OverlapBox(centre, size, angle, filter, results);
  }
  static int OverlapArea(Vector2 a, Vector2 b, const ContactFilter2D& filter,
                         std::vector<Ref<Collider2D>>& results) {
    return PhysicsWorld2D::Current().OverlapArea(a, b, filter, results);
  }
  static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                             std::vector<Ref<Collider2D>>& results) {
    return collider.Overlap(filter, results);
  }
  static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b) { return a.Distance(b); }
  static Vector2 ClosestPoint(Vector2 point, const Collider2D& collider) {
    return collider.ClosestPoint(point);
  }

  // Settings the game reads.
  static float defaultContactOffset() { return PhysicsWorld2D::kDefaultContactOffset; }
  // Transforms reach the world only at the start of a step (and when a collider joins).
  static bool autoSyncTransforms() { return false; }
  // The simulation runs in the engine's fixed step.
  static bool simulatesInFixedStep() { return true; }
  // True while the world steps and finds its trigger pairs (not while it delivers them).
  static bool IsInsideStep() { return PhysicsWorld2D::Current().IsInsideStep(); }
  // Scaled time of the current (or last) physics step.
  static double stepTime() { return PhysicsWorld2D::Current().stepTime(); }

  // The layer collision matrix of trigger reports and solid separation.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
    PhysicsWorld2D::Current().IgnoreLayerCollision(a, b, ignore);
  }
  static bool GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld2D::Current().GetIgnoreLayerCollision(a, b);
  }
  static std::uint32_t GetLayerCollisionMask(int layer) {
    return PhysicsWorld2D::Current().GetLayerCollisionMask(layer);
  }
  static void SetLayerCollisionMask(int layer, std::uint32_t mask) {
    PhysicsWorld2D::Current().SetLayerCollisionMask(layer, mask);
  }

  static void SetDebugDrawEnabled(bool enabled) { PhysicsWorld2D::Current().SetDebugDrawEnabled(enabled); }
};

}  // namespace engine
