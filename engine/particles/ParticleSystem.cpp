/*
 * Enabled systems sit in a shared list that UpdateAll walks once a frame, calling Simulate on
 * each. Simulate first ages and moves existing particles, then emits new ones for the elapsed part
 * of the cycle, and last checks whether the system has run dry and owes its stop action. Play and
 * Stop only change state and counters, so the stop action comes from a later Simulate and not from
 * Stop itself. Random choices draw from one generator per system, so the order of draws is part of
 * a seeded result.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = 9.81f;
// Frame deltas add up in float steps: a particle is gone within this of its lifetime.
constexpr float kLifeTolerance = 1e-5f;

std::vector<Ref<ParticleSystem>>& Live() {
  static std::vector<Ref<ParticleSystem>> live;
  return live;
}

// Every engine, as it starts, gets an empty list advanced in its Animation slot.
const bool kRegistered = RuntimeInitialize::Register(InitializePhase::StaticReset, "ParticleSystem", [] {
  // The list is a process-wide static, so entries from an earlier engine must go before this one
  // starts updating.
  Live().clear();
  Engine::Current().AddSlotHook(
      FrameSlot::Animation, [] { ParticleSystem::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
});

}  // namespace

void ParticleSystem::UpdateAll(float scaledDelta, float unscaledDelta) {
  (void)kRegistered;
  // Copy: a stop action may disable or destroy systems.
  const auto live = Live();
  for (const auto& ref : live) {
    ParticleSystem* ps = ref.Get();
    // Checked at each entry's turn, because an earlier system's stop action may have disabled or
    // destroyed this one since the copy was made.
    if (!ps || !ps->isActiveAndEnabled()) continue;
    ps->Simulate(ps->main.useUnscaledTime ? unscaledDelta : scaledDelta);
  }
  std::erase_if(Live(), [](const Ref<ParticleSystem>& r) { return !r.IsAlive(); });
}

void ParticleSystem::Awake() { (void)kRegistered; }

void ParticleSystem::OnEnable() {
  Live().emplace_back(this);
  // playOnAwake applies on every enable, not just the first, since OnDisable leaves the system
  // stopped.
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  std::erase_if(Live(), [this](const Ref<ParticleSystem>& r) { return r.Get() == this || !r.IsAlive(); });
  // A hidden system keeps nothing: enabling it again starts afresh.
  particles_.clear();
  state_ = State::Stopped;
  emitting_ = false;
  // Dropping the pending notice means that a system disabled midway does not run its stop action.
  awaitingStopNotice_ = false;
}

// Returns a value from 0 up to but not including 1. The seed is read at the first draw, so
// changing randomSeed after that has no effect.
float ParticleSystem::Random01() {
  if (rng_ == 0 || !seeded_) {
    rng_ = randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(Random::Range(1, 0x7fffffff));
    // Zero must not enter the generator: shifts and xors of 0 stay 0 forever.
    if (rng_ == 0) rng_ = 1;
    seeded_ = true;
  }
  // xorshift32: cheap, and the same stream on every platform.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeping the top 24 bits lets the integer fit a float exactly, so rounding cannot push the
  // result up to 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) const {
  std::vector<ParticleSystem*> out{const_cast<ParticleSystem*>(this)};
  if (!withChildren) return out;
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(false))
    if (ps != this) out.push_back(ps);
  return out;
}

// Resuming from pause keeps the cycle time, carry, burst counts and delay; only a start from
// Stopped resets them. Particles left from an earlier run stay. A system whose emission has ended
// but whose particles live on is still Playing, so this does nothing to it.
void ParticleSystem::PlaySelf() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  emitting_ = true;
  awaitingStopNotice_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0;
  burstCycles_.assign(emission.bursts.size(), 0);
  delayLeft_ = main.startDelay.Lerp(Random01());
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Systems(withChildren)) ps->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* ps : Systems(withChildren)) {
    // Remaining particles keep ageing after this, since Simulate returns early only when paused. A
    // paused system that is stopped therefore starts moving again until its particles die.
    if (ps->state_ != State::Stopped) {
      ps->state_ = State::Stopped;
      ps->emitting_ = false;
    }
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Systems(withChildren))
    if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Systems(withChildren)) ps->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (const ParticleSystem* ps : Systems(withChildren))
    if (!ps->particles_.empty() || (ps->state_ != State::Stopped && ps->emitting_)) return true;
  return false;
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
  return main.simulationSpace == ParticleSystemSimulationSpace::World ? Matrix4x4::identity
                                                                      : transform().localToWorldMatrix();
}

void ParticleSystem::Emit(int count) {
  // Never more than there is room for, however large the ask.
  const int room = std::max(0, main.maxParticles) - static_cast<int>(particles_.size());
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
  Particle p;
  p.startLifetime = main.startLifetime.Lerp(Random01());
  // Written as a negated comparison so that NaN is refused along with zero and negatives. Simulate
  // divides by startLifetime, so it must be positive.
  if (!(p.startLifetime > 0.0f)) return;
  p.remainingLifetime = p.startLifetime;
  float px = 0.0f, py = 0.0f, dx = 0.0f, dy = 1.0f;
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Point: {
        const float a = Random01() * 2.0f * kPi;
        dx = std::cos(a);
        dy = std::sin(a);
        break;
      }
      case ParticleSystemShapeType::Circle: {
        const float a = Random01() * 2.0f * kPi;
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, and that inner disc holds a quarter of the area.
        const float r = shape.radius * std::sqrt(Random01());
        dx = std::cos(a);
        dy = std::sin(a);
        px = dx * r;
        py = dy * r;
        break;
      }
      case ParticleSystemShapeType::Cone: {
        // Across the base, and fanned out by where on the base it starts.
        const float u = Random01() * 2.0f - 1.0f;
        // One draw sets both place and direction. With angle 25 and u = 0.5, the particle starts
        // halfway out on +X and leans 12.5 degrees from +Y towards it.
        const float a = u * shape.angle * kPi / 180.0f;
        px = u * shape.radius;
        dx = std::sin(a);
        dy = std::cos(a);
        break;
      }
    }
  }
  const float speed = main.startSpeed.Lerp(Random01());
  Vector3 pos(px, py, 0.0f);
  Vector3 vel(dx * speed, dy * speed, 0.0f);
  // World particles are converted once, at birth, so later movement of the emitter does not carry
  // them along. Local ones stay in emitter space and are mapped by SimulationToWorld.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    pos = transform().TransformPoint(pos);
    vel = transform().TransformVector(vel);
  }
  p.x = pos.x;
  p.y = pos.y;
  p.vx = vel.x;
  p.vy = vel.y;
  p.startSize = main.startSize.Lerp(Random01());
  p.size = p.startSize;
  p.rotation = main.startRotation.Lerp(Random01());
  p.startColor = Color::Lerp(main.startColorMin, main.startColorMax, Random01());
  p.color = p.startColor;
  if (sizeOverLifetime.enabled) p.size = p.startSize * sizeOverLifetime.size.Evaluate(0.0f);
  if (colorOverLifetime.enabled) p.color = p.startColor * colorOverLifetime.color.Evaluate(0.0f);
  particles_.push_back(p);
}

// Fires the bursts due from `from` up to but not including `to`. For time 0, three cycles and
// interval 0.01, a step from 0 to 0.0167 fires at 0 and 0.01, and the next step fires at 0.02.
void ParticleSystem::RunBursts(float from, float to) {
  // Bursts may be set after the system started playing.
  if (burstCycles_.size() < emission.bursts.size()) burstCycles_.resize(emission.bursts.size(), 0);
  for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
    const ParticleBurst& b = emission.bursts[i];
    // The floor makes each repeat advance in time, so a burst with cycleCount 0 reaches the end of
    // the cycle and leaves the loop.
    const float interval = std::max(b.repeatInterval, 0.0001f);
    for (;;) {
      const int cycle = burstCycles_[i];
      if (b.cycleCount > 0 && cycle >= b.cycleCount) break;
      const float at = b.time + static_cast<float>(cycle) * interval;
      if (at >= to || at > main.duration) break;
      // Counted before the checks below, so a repeat that is already past or loses its probability
      // roll is used up, not retried.
      ++burstCycles_[i];
      if (at < from) continue;
      if (b.probability < 1.0f && Random01() >= b.probability) continue;
      Emit(b.count);
    }
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  if (state_ == State::Paused) return;
  // Negative and non-finite deltas become 0. The step still runs, so the stop check at the end is
  // reached.
  float dt =
      std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime * std::max(0.0f, main.simulationSpeed) : 0.0f;

  // Age and move what is there.
  Vector3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
  if (main.simulationSpace == ParticleSystemSimulationSpace::Local && main.gravityModifier != 0.0f)
    gravity = transform().InverseTransformDirection(gravity);
  // Survivors are compacted towards the front in one pass, which keeps their order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= kLifeTolerance) continue;
    p.vx += gravity.x * dt;
    p.vy += gravity.y * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    const float age = 1.0f - p.remainingLifetime / p.startLifetime;
    if (sizeOverLifetime.enabled) p.size = p.startSize * sizeOverLifetime.size.Evaluate(age);
    if (colorOverLifetime.enabled) p.color = p.startColor * colorOverLifetime.color.Evaluate(age);
    particles_[kept++] = p;
  }
  particles_.resize(kept);

  // Emit for this step of the cycle.
  if (state_ == State::Playing && emitting_) {
    if (delayLeft_ > 0.0f) {
      delayLeft_ -= dt;
      if (delayLeft_ > 0.0f) dt = 0.0f;
      else {
        // The part of the step beyond the delay is emitted: 0.1 s left and a step of 0.25 s leave
        // 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
      }
    }
    if (dt > 0.0f) {
      const float duration = std::max(main.duration, 0.0001f);
      float from = time_;
      float to = time_ + dt;
      // Splits a step that crosses cycle ends. With duration 5, time 4.9 and a step of 0.3, the
      // first pass covers 4.9 to 5 and the second 0 to 0.2. The guard caps the passes when the
      // duration is tiny next to the step.
      for (int guard = 0; guard < 1000 && state_ == State::Playing && emitting_; ++guard) {
        const float end = std::min(to, duration);
        if (emission.enabled) {
          rateCarry_ += static_cast<double>(std::max(0.0f, emission.rateOverTime)) * (end - from);
          // Frame deltas add up in float steps: 60 frames of 1/60 s at 10/s make 10.
          const int n = static_cast<int>(rateCarry_ + 1e-3);
          // The fraction waits for the next step: 10 per second over 0.25 s is 2.5, so 2 are
          // emitted and 0.5 carries over. Particles refused for lack of room are not carried.
          rateCarry_ -= n;
          Emit(n);
          // A burst at the very end of a cycle belongs to it.
          RunBursts(from, end >= duration ? end + 1e-4f : end);
        }
        if (to < duration) {
          time_ = to;
          break;
        }
        if (!main.loop) {
          time_ = duration;
          emitting_ = false;
          break;
        }
        to -= duration;
        from = 0.0f;
        time_ = 0.0f;
        burstCycles_.assign(emission.bursts.size(), 0);
      }
    }
  }

  const bool noMore = state_ == State::Stopped || !emitting_;
  if (noMore && particles_.empty()) {
    if (state_ == State::Playing) state_ = State::Stopped;
    if (awaitingStopNotice_) {
      // Cleared before the action runs, because a callback may call Play, which sets the flag
      // again for the new run.
      awaitingStopNotice_ = false;
      FinishStop();
    }
  }
}

void ParticleSystem::FinishStop() {
  switch (main.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
    case ParticleSystemStopAction::Destroy: engine::Destroy(&gameObject()); break;
    case ParticleSystemStopAction::Callback: {
      stopped.Invoke();
      // Gathered before any call, so a handler that adds components does not disturb the loop over
      // the component list.
      std::vector<IParticleSystemStoppedHandler*> handlers;
      for (const auto& c : gameObject().components())
        if (auto* h = dynamic_cast<IParticleSystemStoppedHandler*>(c.get()); h && !c->IsDestroyed())
          handlers.push_back(h);
      for (IParticleSystemStoppedHandler* h : handlers) {
        // A std::exception from one handler is logged and the remaining handlers are still called.
        try {
          h->OnParticleSystemStopped();
        } catch (const std::exception& e) {
          Log::Error(fmt::format("OnParticleSystemStopped threw: {}", e.what()));
        }
      }
      break;
    }
  }
}

}  // namespace engine
