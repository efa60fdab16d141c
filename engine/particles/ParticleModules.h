#pragma once
// The settings of a particle system, grouped as modules. Values given as a range are
// picked at random between min and max (equal ends: a constant). The system emits in the
// XY plane: a cone opens around the emitter's local up (+Y), a circle sends particles
// outward from its centre, a point in any direction.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace engine {

struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
  constexpr ParticleRange(float min_, float max_) : min(min_), max(max_) {}
  float Lerp(float t) const { return min + (max - min) * t; }
};

enum class ParticleSystemSimulationSpace { Local, World };

// What happens once the system has stopped and its last particle has died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

enum class ParticleSystemShapeType { Point, Circle, Cone };

struct ParticleMainModule {
  float duration = 5.0f;  // seconds of one emission cycle
  bool loop = true;
  ParticleRange startDelay = 0.0f;
  ParticleRange startLifetime = 5.0f;
  ParticleRange startSpeed = 5.0f;
  ParticleRange startSize = 1.0f;
  ParticleRange startRotation = 0.0f;  // degrees
  // Each particle's colour lies between these two (one random blend factor).
  Color startColorMin = Color::white;
  Color startColorMax = Color::white;
  float gravityModifier = 0.0f;  // times 9.81 units/s^2 towards world -Y
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  bool playOnAwake = true;
  int maxParticles = 1000;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 30;
  int cycleCount = 1;  // 0: repeat for the whole cycle
  float repeatInterval = 0.01f;
  float probability = 1.0f;
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1.0f;  // circle and cone: where particles start, up to this far out
  float angle = 25.0f;  // cone: half-angle in degrees
};

struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  AnimationCurve size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);  // times the start size
};

struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  Gradient color;  // multiplies the start colour
};

// Kept as data for the effects that check them; nothing emits sub-systems or lights.
struct ParticleSubEmittersModule {
  bool enabled = false;
};
struct ParticleLightsModule {
  bool enabled = false;
  float ratio = 0.0f;
};

struct Particle {
  float x = 0.0f, y = 0.0f;  // in the simulation space
  float vx = 0.0f, vy = 0.0f;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  float startSize = 1.0f;
  float size = 1.0f;
  float rotation = 0.0f;  // degrees
  Color startColor = Color::white;
  Color color = Color::white;
};

}  // namespace engine
