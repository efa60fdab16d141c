#pragma once
// A particle emitter on a game object: emits by rate and bursts over a cycle of
// `duration` (repeated when looping), moves, ages, sizes and colours its particles, and
// once it has stopped and its last particle is gone runs its stop action. Particle
// systems on active objects advance in the frame loop's Animation slot. Drawing is the
// ParticleSystemRenderer's (on the same object).
//
//   Play / Stop / Clear act on the systems of the whole subtree unless withChildren is false.
//   IsAlive: particles left, or more to come.
//   Callback stop action: `stopped` is raised and every component of the object that is an
//   IParticleSystemStoppedHandler gets OnParticleSystemStopped.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Matrix4x4.h"
#include "engine/particles/ParticleModules.h"

namespace engine {

class IParticleSystemStoppedHandler {
 public:
  virtual ~IParticleSystemStoppedHandler() = default;
  virtual void OnParticleSystemStopped() = 0;

 protected:
  IParticleSystemStoppedHandler() = default;
  IParticleSystemStoppedHandler(const IParticleSystemStoppedHandler&) = default;
  IParticleSystemStoppedHandler& operator=(const IParticleSystemStoppedHandler&) = default;
};

class ParticleSystem : public Behaviour {
 public:
  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleSizeOverLifetimeModule sizeOverLifetime;
  ParticleColorOverLifetimeModule colorOverLifetime;
  ParticleSubEmittersModule subEmitters;
  ParticleLightsModule lights;
  // 0: seeded from the game's random stream when the system is made.
  std::uint32_t randomSeed = 0;

  Event<> stopped;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits this many particles now, whatever the emission settings.
  void Emit(int count);
  bool IsAlive(bool withChildren = true) const;

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Maps particle positions to world space (identity for world simulation).
  Matrix4x4 SimulationToWorld() const;

  // One step of `deltaTime` seconds (before simulationSpeed). The frame loop calls it.
  void Simulate(float deltaTime);
  static void UpdateAll(float scaledDelta, float unscaledDelta);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  std::vector<ParticleSystem*> Systems(bool withChildren) const;
  void PlaySelf();
  void EmitOne();
  void RunBursts(float from, float to);
  void FinishStop();
  float Random01();

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool awaitingStopNotice_ = false;
  float delayLeft_ = 0.0f;
  float time_ = 0.0f;
  double rateCarry_ = 0.0;
  std::vector<int> burstCycles_;
  std::vector<Particle> particles_;
  std::uint32_t rng_ = 0;
  bool seeded_ = false;
};

}  // namespace engine
