/*
 * Registers the templates that weapons spawn by address: four kinds of shot, the spark burst of a
 * hit, and the area attacks, hit effects and visual templates supplied by other modules. The shots
 * share BuildProjectile and differ in radius, lifetime, art and whether they have a start sound. A
 * flag makes the registration run once, so each scene can ask for it without knowing who came
 * first.
 */
#include "content/prefabs/WeaponTemplates.h"

#include <string>

#include "content/areaattacks/AreaAttackArt.h"
#include "content/effects/VisualTemplates.h"
#include "content/prefabs/WeaponHitEffects.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Weapon/AttackType/ProjectileBase.h"

namespace {
// A trigger circle on the player's attack layer, with the shot's sounds.
void BuildProjectile(engine::GameObject& root, float radius, float lifeTime, bool withStartSound,
                     const char* art = Addresses::kProjectileArt) {
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(root);
  sprite.SetSprite(Singleton<ResourceLoader>::instance()->LoadSprite(art));
  sprite.SetBlendMode(engine::BlendMode::Additive);
  sprite.SetSortingOrder(20);
  // The layer is looked up by name, so the name must match the project's layer table.
  engine::SetLayer(root, engine::LayerMask::NameToLayer("PlayerAttack"));
  auto& p = engine::AddComponentTo<ProjectileBase>(root);
  p.lifeTime = lifeTime;
  ResourceLoader& loader = *Singleton<ResourceLoader>::instance();
  // A silent shot has no start entry at all, while the hit and destroy sounds are set for every
  // shot.
  if (withStartSound)
    p.dict_Audio[Enum_AttackEvent::Projectile_Start] = loader.LoadAudio(Addresses::kShotSound);
  p.dict_Audio[Enum_AttackEvent::Projectile_Hit] = loader.LoadAudio(Addresses::kHitSound);
  p.dict_Audio[Enum_AttackEvent::Projectile_Destroy] = loader.LoadAudio(Addresses::kProjectileFadeSound);
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(root);
  c.SetRadius(radius);
  // As a trigger the circle reports overlaps without pushing what it touches.
  c.SetIsTrigger(true);
}
}  // namespace

void RegisterWeaponTemplates() {
  // Set before the work starts, so a nested call made during registration would return at once as
  // well.
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::ContentRegistry::RegisterTemplate(
      Addresses::kProjectileWeapon, [](engine::GameObject& g) { BuildProjectile(g, 0.15f, 2.0f, true); });
  // Later shots of one fan stay silent, so a fan plays one shot sound.
  engine::ContentRegistry::RegisterTemplate(Addresses::kProjectileAdditional, [](engine::GameObject& g) {
    BuildProjectile(g, 0.15f, 2.0f, false);
  });
  // Fragments are smaller and shorter-lived than a normal shot: radius 0.1 against 0.15, and 0.6
  // seconds against 2.
  engine::ContentRegistry::RegisterTemplate(Addresses::kProjectileFragment, [](engine::GameObject& g) {
    BuildProjectile(g, 0.1f, 0.6f, false, Addresses::kProjectileFragmentArt);
  });
  // The largest and longest-lived of the four shots, and it has its own start sound entry because
  // it does not belong to a fan.
  engine::ContentRegistry::RegisterTemplate(Addresses::kDeadboltWeapon, [](engine::GameObject& g) {
    BuildProjectile(g, 0.2f, 3.0f, true, Addresses::kDeadboltArt);
  });
  // A shot's hit: one burst of cyan and white sparks that ends and removes itself (pooled).
  engine::ContentRegistry::RegisterTemplate(Addresses::kProjectileHitEffect, [](engine::GameObject& g) {
    auto& ps = engine::AddComponentTo<engine::ParticleSystem>(g);
    ps.main.duration = 0.2f;
    // The system has to end by itself, because the stop action further down runs only when it
    // stops. A looping burst would stay on the stage.
    ps.main.loop = false;
    ps.main.startLifetime = engine::ParticleRange(0.12f, 0.25f);
    // With lifetimes of 0.12 to 0.25 seconds, sparks at these speeds travel between 0.3 and 1.5
    // units.
    ps.main.startSpeed = engine::ParticleRange(2.5f, 6.0f);
    ps.main.startSize = engine::ParticleRange(0.08f, 0.18f);
    ps.main.startColorMin = engine::palette::kCyan;
    ps.main.startColorMax = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    ps.main.stopAction = engine::ParticleSystemStopAction::Destroy;
    // With no steady emission, the burst of 10 below is the only source of sparks.
    ps.emission.rateOverTime = 0.0f;
    engine::ParticleBurst burst;
    burst.count = 10;
    ps.emission.bursts = {burst};
    ps.shape.radius = 0.1f;
    engine::AddComponentTo<engine::ParticleSystemRenderer>(g);
  });
  // Registered here so that one call covers the weapons' area attacks and hit effects as well as
  // the shots.
  content::RegisterAreaAttackTemplates();
  content::RegisterWeaponHitEffects();
  // The damage-debug label every hit shows while the option is on.
  VisualTemplates::Register();
}
