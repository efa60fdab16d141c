#pragma once
// The per-scene pool of projectiles, keyed by template. Spawn takes an idle object of the
// template or makes one; starts of re-used objects and returns of released ones are
// deferred to batches run every physics step and after the frame's updates, so a
// projectile is never deactivated inside the contact report that released it. A plain
// scene component: pausing does not stop its batches.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class ProjectileBase;

class ProjectilePool : public engine::Behaviour {
 public:
  static inline engine::Ref<ProjectilePool> current;
  static inline bool isNullTemplateWarned = false;

  std::unordered_map<engine::Ref<ProjectileBase>, std::vector<engine::Ref<ProjectileBase>>> idleByTemplate;
  std::vector<engine::Ref<ProjectileBase>> pendingReturns;
  std::int32_t idleCount = 0;
  std::vector<engine::Ref<ProjectileBase>> pendingStarts;
  // Projectiles this pool has made (inspection for tests and benchmarks).
  std::int64_t createdCount = 0;

  static ProjectileBase* Spawn(ProjectileBase* templ, engine::Vector3 position, engine::Quaternion rotation);
  void EnqueueReturn(ProjectileBase& projectile) { pendingReturns.emplace_back(&projectile); }
  static void ResetStatics();
  void RunBatches();

 protected:
  void FixedUpdate() override { RunBatches(); }
  void LateUpdate() override { RunBatches(); }

 private:
  ProjectileBase* SpawnFromPool(ProjectileBase& templ, engine::Vector3 position, engine::Quaternion rotation);
  void RunStarts();
  void RunReturns();
};
