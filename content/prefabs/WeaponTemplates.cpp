#include "content/prefabs/WeaponTemplates.h"

#include <string>

#include "content/areaattacks/AreaAttackArt.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Weapon/AttackType/ProjectileBase.h"

namespace {
// A trigger circle on the player's attack layer, with the shot's sounds.
void BuildProjectile(engine::GameObject& root, float radius, float lifeTime, bool withStartSound) {
  root.SetLayer(engine::LayerMask::NameToLayer("PlayerAttack"));
  auto& p = root.AddComponent<ProjectileBase>();
  p.lifeTime = lifeTime;
  ResourceLoader& loader = *Singleton<ResourceLoader>::instance();
  if (withStartSound)
    p.dict_Audio[Enum_AttackEvent::Projectile_Start] = loader.LoadAudio("Assets/Content/Sound/SFX/Shot");
  p.dict_Audio[Enum_AttackEvent::Projectile_Hit] = loader.LoadAudio("Assets/Content/Sound/SFX/Hit");
  p.dict_Audio[Enum_AttackEvent::Projectile_Destroy] =
      loader.LoadAudio("Assets/Content/Sound/SFX/Projectile_Fade");
  auto& c = root.AddComponent<engine::CircleCollider2D>();
  c.SetRadius(radius);
  c.SetIsTrigger(true);
}
}  // namespace

void RegisterWeaponTemplates() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  const std::string root = "Assets/Content/Prefabs/Weapon/";
  engine::ContentRegistry::RegisterTemplate(
      root + "Weapon_Projectile", [](engine::GameObject& g) { BuildProjectile(g, 0.15f, 2.0f, true); });
  // Later shots of one fan stay silent, so a fan plays one shot sound.
  engine::ContentRegistry::RegisterTemplate(root + "Weapon_Projectile_additional", [](engine::GameObject& g) {
    BuildProjectile(g, 0.15f, 2.0f, false);
  });
  engine::ContentRegistry::RegisterTemplate(root + "Weapon_Projectile_fragment", [](engine::GameObject& g) {
    BuildProjectile(g, 0.1f, 0.6f, false);
  });
  engine::ContentRegistry::RegisterTemplate(
      root + "Weapon_Deadbolt", [](engine::GameObject& g) { BuildProjectile(g, 0.2f, 3.0f, true); });
  content::RegisterAreaAttackTemplates();
}
