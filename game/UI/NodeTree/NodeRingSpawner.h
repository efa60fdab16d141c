#pragma once
// The rings that pulse out of the map's untouched corners: a spawner emits a ring every
// spawnInterval seconds while every cell it watches is still at level 0 (the reboot variant
// also only until the game is cleared); each ring grows and fades, then removes itself.
//
//   auto& rings = obj.AddComponent<RingSpawner>();
//   rings.ringTemplate = [](engine::Transform& parent) -> engine::GameObject& { ... };
//   rings.watchedCells = {cellA, cellB};
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class UI_Node_Slot_Default;

// One expanding ring, drawn as a UI graphic.
class NodeRing : public engine::Graphic {
 public:
  float startRadius = 60.0f;
  float endRadius = 160.0f;
  float width = 2.0f;
  float lifetime = 1.6f;
  float Age() const { return age_; }
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float age_ = 0.0f;
};

class RingSpawner : public engine::Behaviour {
 public:
  using RingTemplate = std::function<engine::GameObject&(engine::Transform& parent)>;
  RingTemplate ringTemplate;
  std::vector<engine::Ref<UI_Node_Slot_Default>> watchedCells;
  float spawnInterval = 1.2f;
  float maxInitialDelay = 1.0f;
  float elapsedTime = 0.0f;
  float nextSpawnTime = 0.0f;
  int SpawnedCount() const { return spawned_; }

  // False for a missing or empty list, or once one watched cell is missing or bought.
  bool AllWatchedAtLevelZero() const;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  virtual bool MaySpawn() const { return AllWatchedAtLevelZero(); }

 private:
  void Spawn();
  int spawned_ = 0;
  std::minstd_rand random_{std::random_device{}()};
};

// Around the reboot button: only until the game is cleared.
class RebootRingSpawner : public RingSpawner {
 protected:
  bool MaySpawn() const override;
};
