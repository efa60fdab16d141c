#pragma once
// Sets up the pickup magnet's physics on the player when the object wakes: a kinematic 2D
// body and the two trigger circles the magnet reads (children "Detection_Collider_2D" and
// "Collection_Collider_2D", found by name or created), wired into the magnet when it has
// none. The 3D mode of the magnet is not built: this game's physics has no 3D bodies, so a
// 3D target only says so.
#include "engine/core/Behaviour.h"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

enum class PhysicsMode { Physics2D = 0, Physics3D = 1 };

class PhysicsOptimizationHelper : public engine::Behaviour {
 public:
  static constexpr const char* kDetectionChild2D = "Detection_Collider_2D";
  static constexpr const char* kCollectionChild2D = "Collection_Collider_2D";

  bool autoSetupOnAwake = true;
  PhysicsMode targetPhysicsMode = PhysicsMode::Physics2D;
  float playerDetectionRadius = 5;
  float playerCollectionRadius = 1;
  float dropItemColliderRadius = 0.3f;

  // The player's set-up in the target mode (what waking does with autoSetupOnAwake).
  void Setup();
  void SetupPlayerPhysics2D();
  // A pickup's trigger circle of dropItemColliderRadius; the game's pickups bring their own.
  void SetupDropItemPhysics2D(engine::GameObject& item) const;

 protected:
  void Awake() override;

 private:
  engine::CircleCollider2D& TriggerChild(const char* name, float radius);
};
