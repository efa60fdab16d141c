#pragma once
// Small scenes built into the engine, for runs and checks before (or without) the
// game's own content: the executable starts in one when no game scene is registered.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

inline constexpr const char* kBasicTestScene = "Engine/TestScenes/Basic";
inline constexpr const char* kEmptyTestScene = "Engine/TestScenes/Empty";

// Registers the test scenes once per process.
void RegisterEngineTestScenes();

// Counts its frames and fixed steps; the basic test scene carries one.
class FrameCounter : public Behaviour {
 public:
  std::int64_t updates = 0;
  std::int64_t fixedSteps = 0;

 protected:
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedSteps; }
};

}  // namespace engine
