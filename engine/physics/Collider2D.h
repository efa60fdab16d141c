#pragma once
// A 2D collider: the shapes of one scene object in the physics world, as a trigger or a
// solid. Its layer is its object's layer (read at every physics step). It takes part
// while it is enabled and its object is active; it leaves the world when disabled,
// deactivated or destroyed (its trigger pairs then end with exit reports). The world
// reads its transform only at the start of each physics step and when it is enabled;
// queries in between see that pose. The world scale is baked into the shapes, which are
// rebuilt when it changes and when a size setter changes them.
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsShape2D.h"

namespace engine {

class GameObject;
class PhysicsWorld2D;
class Rigidbody2D;

// The separation of two colliders' surfaces: negative by the overlap depth.
struct ColliderDistance2D {
  bool isValid = false;
  float distance = 0.0f;
  Vector2 pointA;  // on the first collider's surface (outside overlaps)
  Vector2 pointB;
  bool isOverlapped() const { return isValid && distance < 0.0f; }
};

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;
  Collider2D(const Collider2D&) = delete;
  Collider2D& operator=(const Collider2D&) = delete;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // In the physics world now (enabled, object active, not being destroyed).
  bool IsInWorld() const { return slot_ >= 0; }
  // The body whose motion carries it: the nearest Rigidbody2D on its object or above.
  Rigidbody2D* attachedRigidbody() const;
  // World bounds of the shapes at the last synced pose (empty when not in the world).
  Bounds bounds() const;

  // Every other collider whose shapes overlap or touch this one's, into results
  // (cleared first), in creation order. Returns the count.
  int Overlap(const ContactFilter2D& filter, std::vector<Ref<Collider2D>>& results) const;
  // The point of the collider nearest to point: the point itself when inside.
  Vector2 ClosestPoint(Vector2 point) const;
  // The separation from this collider's surface to the other's.
  ColliderDistance2D Distance(const Collider2D& other) const;
  // The shapes as stored (into group, cleared first); returns their count.
  int GetShapes(PhysicsShapeGroup2D& group) const;
  int shapeCount() const { return slot_ < 0 ? 0 : static_cast<int>(shapes_.size()); }

 protected:
  Collider2D() = default;
  // The shapes in the collider's frame for a world scale (offset included).
  virtual void BuildShapes(Vector2 scale, std::vector<PhysicsShape2D>& out) const = 0;
  // Size setters call this: the shapes are rebuilt at once when in the world.
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class PhysicsWorld2D;

  struct Partner {
    std::uint32_t serial;
    Ref<Collider2D> collider;
    Ref<GameObject> object;
  };

  // Kept by the world. What a step reads of a collider that moved comes first, together.
  b2Transform xf_{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
  // Kept while out of the world: a pickup enabled again at the same scale reuses them.
  std::vector<PhysicsShape2D> shapes_;
  Vector2 bakedScale_{1.0f, 1.0f};
  int slot_ = -1;
  std::uint32_t serial_ = 0;
  int treeLayer_ = -1;
  bool isTrigger_ = false;
  bool poseValid_ = true;  // its transform was finite when last read
  bool leaving_ = false;   // its destruction was asked for: it makes no new pairs
  bool shapesStale_ = true;  // a size setter ran since they were built

  Vector2 offset_;
  std::weak_ptr<PhysicsWorld2D> world_;
  Ref<Rigidbody2D> body_;
  // Trigger pairs this collider answers for, sorted by partner serial.
  std::vector<Partner> partners_;
};

}  // namespace engine
