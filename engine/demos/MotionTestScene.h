#pragma once
// The engine's motion test scene: a particle burst, an animated pickup whose clip event
// throws sparks, tweened enemies and a pulsing player core, drawn as neon shapes on the
// dark field. Load it with `game --scene Engine/TestScenes/Motion`.
#include "engine/core/Behaviour.h"

namespace engine {

inline constexpr const char* kMotionTestScene = "Engine/TestScenes/Motion";

// Registers the scene once per process.
void RegisterMotionTestScene();

// On the pickup: its clip's "Sparkle" event emits a few sparks from the child system.
class SparkleOnEvent : public Behaviour {
 public:
  int sparkles = 0;
  void Sparkle(int count);
};

}  // namespace engine
