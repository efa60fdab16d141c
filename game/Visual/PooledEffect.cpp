/*
 * Carries an effect instance through its pool cycle. AttachToPool records the scale and the
 * systems to replay, ActivateFromPool restores them, and OnParticleSystemStopped clears the
 * particles, deactivates the object and returns the entry. If the pool or entry is missing, the
 * object is destroyed instead.
 */
#include "game/Visual/PooledEffect.h"

#include "engine/core/ObjectCalls.h"

using engine::ParticleSystem;

void PooledEffect::AttachToPool(EffectPool& owner, std::shared_ptr<EffectPool::Entry> ownerEntry) {
  pool = &owner;
  entry = std::move(ownerEntry);
  ParticleSystem* root = GetComponent<ParticleSystem>();
  rootSystem = root;
  initialLocalScale = transform().localScale();
  autoPlaySystems.clear();
  // Systems inactive at this moment are left out, so reuse does not start them.
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true))
    if (ps->main.playOnAwake && engine::ActiveInHierarchy(ps->gameObject())) autoPlaySystems.emplace_back(ps);
  // The particle engine tells this component when the root ends instead of destroying the object.
  if (root) root->main.stopAction = engine::ParticleSystemStopAction::Callback;
}

void PooledEffect::ActivateFromPool(engine::Vector3 position, engine::Quaternion rotation) {
  isReleased = false;
  transform().SetPositionAndRotation(position, rotation);
  transform().SetLocalScale(initialLocalScale);
  engine::SetActive(gameObject(), true);
  // Activation may already have started some of these, hence the isPlaying check.
  for (const auto& ps : autoPlaySystems)
    if (ps && !ps->isPlaying()) ps->Play(false);
}

void PooledEffect::OnParticleSystemStopped() {
  if (isReleased) return;
  // Set before root->Stop and the hand-back, so a repeated stop callback cannot return the same
  // entry twice.
  isReleased = true;
  EffectPool* owner = pool.Get();
  if (!owner || !entry) {
    engine::Destroy(&gameObject());
    return;
  }
  if (ParticleSystem* root = rootSystem.Get())
    root->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  engine::SetActive(gameObject(), false);
  owner->Return(*this, *entry);
}
