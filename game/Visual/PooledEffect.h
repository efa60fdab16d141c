#pragma once
// PooledEffect: added to each pooled effect instance when it is first made. It turns the
// root particle system's end into a hand-back to the pool (stop action "callback") and
// brings the instance back as it was made: position, rotation, scale and the systems that
// play on creation.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "game/Visual/EffectPool.h"

class PooledEffect : public engine::Behaviour, public engine::IParticleSystemStoppedHandler {
 public:
  void AttachToPool(EffectPool& owner, std::shared_ptr<EffectPool::Entry> ownerEntry);
  void ActivateFromPool(engine::Vector3 position, engine::Quaternion rotation);
  void OnParticleSystemStopped() override;

  bool IsReleased() const { return isReleased; }

 private:
  engine::Ref<EffectPool> pool;
  std::shared_ptr<EffectPool::Entry> entry;
  engine::Ref<engine::ParticleSystem> rootSystem;
  std::vector<engine::Ref<engine::ParticleSystem>> autoPlaySystems;
  engine::Vector3 initialLocalScale{1, 1, 1};
  bool isReleased = false;
};
