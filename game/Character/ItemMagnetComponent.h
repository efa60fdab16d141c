#pragma once
// The player's pickup magnet. Ten times a second it looks for pickups inside its detection
// circle and starts their flight: a short hop away, a wait, then an eased pull to the player;
// pickups that reach the player, or lie inside the collection circle at a check, are
// credited once and handed back to the pool. The flights run on the engine's parallel-for.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "game/Character/ItemMagnetJobSystem.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class DropItemBehaviour;

class ItemMagnetComponent : public HalcyBehaviour {
 public:
  std::string targetLayer = "DropItem";
  engine::Ref<engine::CircleCollider2D> detectionTrigger2D;
  engine::Ref<engine::CircleCollider2D> collectionTrigger2D;
  float pushDistance = 0.5f;
  float pushDuration = 0.2f;
  float pullDelay = 0.1f;
  float pullDuration = 0.5f;
  engine::AnimationCurve pushCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve pullCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float collectionDistance = 0.3f;
  float checkInterval = 0.1f;
  float additionalRadius = 0.0f;

  void SetAdditionalRadius(float r) { additionalRadius = r; }
  // Switches the collection trigger off (the win sequence shows the result meanwhile).
  void SetMagnetDisabled();
  int AttractedCount() const { return static_cast<int>(attracted_.size() - freeIndices_.size()); }
  int MotionCapacity() const { return jobs_.Capacity(); }
  int SlotCount() const { return static_cast<int>(attracted_.size()); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDisable() override;

 private:
  // One pickup in flight, beside its motion record of the same index (which holds its
  // transform and box reach, read every frame).
  struct Slot {
    engine::Ref<DropItemBehaviour> item;
    engine::Ref<engine::BoxCollider2D> box;
  };
  DropItemBehaviour* ValidPickup(engine::Collider2D& c);
  void DetectionCheck();
  void CollectionCheck();
  void StartAttraction(DropItemBehaviour& item, engine::Collider2D& c);
  void MotionUpdate(float deltaTime);
  void Collect(DropItemBehaviour& item);
  // The pickup's slot here, or -1 when this magnet is not pulling it.
  int SlotOf(const DropItemBehaviour& item) const;
  // How far a box reaches from its object's position, at the object's scale.
  static float BoxReach(const engine::BoxCollider2D& box);
  static bool BoxOverlapsCircle(const engine::BoxCollider2D& box, engine::Vector2 centre, float radius);

  ItemMagnetJobSystem jobs_;
  std::vector<Slot> attracted_;
  std::vector<int> freeIndices_;
  // Numbers the detection checks; a pickup remembers the last one that saw it, so "seen by the
  // previous check" needs no set of the colliders seen.
  std::uint32_t detectionCheck_ = 1;
  std::vector<engine::Ref<engine::Collider2D>> buffer_;
  std::vector<DropItemBehaviour*> toCollect_;
  engine::ContactFilter2D filter_;
  int targetLayerIndex_ = -2;
  float checkTimer_ = 0.0f;
  bool ready_ = false;
};
