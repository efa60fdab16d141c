#pragma once
// Range sensor of a weapon: a trigger circle on the weapon's object that keeps the bodies
// on the watched layers inside it, and answers which one is closest by collider surface
// (a big enemy whose edge is near counts as near). Each checker owns its own circle, so
// two on one object keep separate reaches. Entries are weak handles: destroyed or disabled
// bodies are skipped and pruned.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

class RealDistanceChecker : public HalcyBehaviour, public engine::TriggerListener2D {
 public:
  using Entry = std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::Collider2D>>;

  float checkDistance = 0.0f;
  std::uint32_t checkLayer = 0;
  std::vector<Entry> checkList;

  engine::CircleCollider2D& circleCollider();
  void SetLayer(std::string_view layerName);
  void SetCheckDistance(float distance);
  void SetCheckLayer(std::string_view layerName);
  void SetCheckLayers(std::span<const std::string_view> layerNames);
  // Every recorded object in entry order, stale ones included, into a reused buffer.
  const std::vector<engine::Ref<engine::GameObject>>& GetClosestObjects();
  engine::GameObject* GetClosestObject();

  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnTriggerEnter2D(const engine::TriggerEvent2D& e) override;
  void OnTriggerExit2D(const engine::TriggerEvent2D& e) override;

 private:
  engine::Ref<engine::CircleCollider2D> _circleCollider;
  std::vector<engine::Ref<engine::GameObject>> closestObjects_;
  std::vector<engine::Ref<engine::GameObject>> invalid_;
};
