#pragma once
// Creates a template as its own child at a fixed interval of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace REZAL {

class PeriodicEffectSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> templateToSpawn;
  float spawnInterval = 1.0f;
  bool playOnCreate = true;
  float timer = 0.0f;

 protected:
  void OnEnable() override { timer = 0.0f; }
  void Start() override;
  void Update() override;
};

}  // namespace REZAL
