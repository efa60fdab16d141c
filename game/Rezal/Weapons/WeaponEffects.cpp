/*
 * Helpers shared by the weapons for sounds, effects, damage and shapes. Sounds and finite particle
 * effects live on objects of their own that a RemoveAfter timer cleans up, so they outlast the
 * shot or enemy that caused them.
 */
#include "game/Rezal/Weapons/WeaponEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "game/Rezal/IDamageable.h"

namespace Rezal {
namespace {

// Removes its object once a span of game time has passed.
class RemoveAfter : public engine::Behaviour {
 public:
  float remaining = 0.0f;

 protected:
  void Update() override {
    remaining -= engine::Time::deltaTime();
    if (remaining <= 0.0f) engine::Destroy(&gameObject());
  }
};

}  // namespace

void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, engine::Vector3 at, const char* name) {
  // No clip means no host object is made at all.
  if (!clip) return;
  engine::GameObject& host = engine::CreateObject(name);
  engine::TransformOf(host).SetPosition(at);
  auto& source = engine::AddComponentTo<engine::AudioSource>(host);
  source.SetClip(clip);
  source.Play();
  // The host lives for the clip's length, then removes itself, so the caller has nothing to clean
  // up.
  engine::AddComponentTo<RemoveAfter>(host).remaining = clip->length();
}

engine::GameObject* SpawnEffect(const engine::Ref<engine::GameObject>& prototype, engine::Vector3 at,
                                engine::Quaternion rotation) {
  if (!prototype.Get()) return nullptr;
  engine::GameObject* made = engine::Instantiate(prototype, at, rotation);
  if (!made) return nullptr;
  // Only a particle system that doesn't loop gets a timer. A looping effect, or one without
  // particles on its root object, stays until something else removes it.
  if (auto* particles = engine::FindComponent<engine::ParticleSystem>(*made);
      particles && !particles->main.loop)
    engine::AddComponentTo<RemoveAfter>(*made).remaining =
        particles->main.duration + particles->main.startLifetime.max;
  return made;
}

// Reaches every damageable component on the object, not just the first, and skips those already
// destroyed.
void SendTakeDamage(engine::GameObject& object, float damage) {
  for (const auto& c : object.components())
    if (auto* d = dynamic_cast<IDamageable*>(c.get()); d && !c->IsDestroyed()) d->TakeDamage(damage);
}

void ResyncShape(engine::Collider2D* shape) {
  // A shape that is off stays off, since the toggle below would otherwise switch it on.
  if (!shape || !shape->enabled()) return;
  shape->SetEnabled(false);
  shape->SetEnabled(true);
}

// Starts at the object itself and climbs, so the closest damageable wins. Gives null when the root
// is passed without a match.
IDamageable* FindDamageableInParents(engine::GameObject& object) {
  for (engine::Transform* t = &engine::TransformOf(object); t; t = t->parent())
    if (IDamageable* d = FindDamageable(t->gameObject())) return d;
  return nullptr;
}

}  // namespace Rezal
