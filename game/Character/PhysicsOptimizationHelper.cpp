/*
 * Gives the player object a kinematic 2D body and two trigger circles on child objects, then hands
 * those circles to the item magnet on the same object. Setup is the entry, run on waking or called
 * directly: it checks for the magnet and the target mode before SetupPlayerPhysics2D changes
 * anything. Existing parts are looked up first and reused, so a second run adjusts them instead of
 * adding duplicates.
 */
#include "game/Character/PhysicsOptimizationHelper.h"

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/Character/ItemMagnetComponent.h"

namespace {
const char* ModeName(PhysicsMode mode) { return mode == PhysicsMode::Physics3D ? "3D" : "2D"; }
}  // namespace

void PhysicsOptimizationHelper::Awake() {
  if (autoSetupOnAwake) Setup();
}

void PhysicsOptimizationHelper::Setup() {
  // The magnet must be on this object already when Setup runs; without it nothing is added or
  // changed.
  if (!GetComponent<ItemMagnetComponent>()) {
    engine::Log::Warning("ItemMagnetComponent를 찾을 수 없습니다. Player 오브젝트에서 실행해주세요.");
    return;
  }
  if (targetPhysicsMode == PhysicsMode::Physics3D) {
    engine::Log::Warning("[PhysicsOptimizationHelper] 3D physics is not available in this game; nothing was set up");
    return;
  }
  SetupPlayerPhysics2D();
  engine::Log::Info(fmt::format("Physics {0} 설정이 완료되었습니다!", ModeName(targetPhysicsMode)));
}

void PhysicsOptimizationHelper::SetupPlayerPhysics2D() {
  engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>();
  if (!body) body = &engine::AddComponentTo<engine::Rigidbody2D>(gameObject());
  // Kinematic: the controller's velocity moves the player, nothing pushes it. The engine's
  // bodies never rotate, so there is no rotation to freeze.
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetGravityScale(0);
  engine::CircleCollider2D& detection = TriggerChild(kDetectionChild2D, playerDetectionRadius);
  engine::CircleCollider2D& collection = TriggerChild(kCollectionChild2D, playerCollectionRadius);
  if (auto* magnet = GetComponent<ItemMagnetComponent>()) {
    // Only an empty slot is filled, so a trigger assigned beforehand stays in use, while the child
    // circle is still created and sized.
    if (!magnet->detectionTrigger2D) magnet->detectionTrigger2D = &detection;
    if (!magnet->collectionTrigger2D) magnet->collectionTrigger2D = &collection;
  }
  engine::Log::Info("[PhysicsOptimizationHelper] 2D player physics: kinematic body and two trigger circles");
}

engine::CircleCollider2D& PhysicsOptimizationHelper::TriggerChild(const char* name, float radius) {
  engine::Transform* child = transform().Find(name);
  if (!child) {
    child = &engine::TransformOf(engine::CreateObject(name, &transform()));
    child->SetLocalPosition({0, 0, 0});
  }
  engine::CircleCollider2D* circle = child->GetComponent<engine::CircleCollider2D>();
  if (!circle) circle = &engine::AddComponentTo<engine::CircleCollider2D>(child->gameObject());
  // Radius and trigger flag are written on a reused circle too, so the value passed in overrides
  // what the child carried.
  circle->SetRadius(radius);
  circle->SetIsTrigger(true);
  return *circle;
}

void PhysicsOptimizationHelper::SetupDropItemPhysics2D(engine::GameObject& item) const {
  engine::CircleCollider2D* circle = engine::FindComponent<engine::CircleCollider2D>(item);
  if (!circle) circle = &engine::AddComponentTo<engine::CircleCollider2D>(item);
  circle->SetRadius(dropItemColliderRadius);
  circle->SetIsTrigger(true);
}
