#include "content/prefabs/WeaponDemoScene.h"

#include <string>

#include "content/prefabs/WeaponKindsDemoScene.h"
#include "content/prefabs/WeaponTemplates.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;

void Sprite(GameObject& g, const char* art, int order) {
  auto& sr = g.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite(Singleton<ResourceLoader>::instance()->LoadSprite(art));
  sr.SetSortingOrder(order);
}

void Target(Vector3 at) {
  GameObject& g = GameObject::Create("Target");
  g.transform().SetPosition(at);
  g.SetLayer(engine::LayerMask::NameToLayer("EnemyBody"));
  auto& e = g.AddComponent<EnemyCharacterBehaviour>();
  e.maxHealth = e.currentHealth = BigDouble(1e12);  // practice targets never fall
  Sprite(g, "Assets/Content/Art/Weapon/Target", 10);
  auto& c = g.AddComponent<engine::CircleCollider2D>();
  c.SetRadius(0.3f);
  c.SetIsTrigger(true);
  auto& body = g.AddComponent<CollisionTriggerBody>();
  body.characterType = Enum_CharacterType::Enemy;
  body.ownerCharacter = &e;
}

void Build() {
  const Color cyan(0.235f, 0.949f, 1.0f, 0.08f);
  GameObject& camObject = GameObject::Create("Main Camera");
  camObject.SetTag(engine::Camera::kMainCameraTag);
  camObject.transform().SetPosition(Vector3(0, 0, -10));
  auto& cam = camObject.AddComponent<engine::Camera>();
  cam.SetOrthographicSize(5.0f);
  cam.SetBackgroundColor(Color(0.027f, 0.043f, 0.078f));
  for (int i = -9; i <= 9; ++i) {
    auto& v = GameObject::Create("Grid").AddComponent<engine::LineRenderer>();
    v.SetPositions({Vector3(static_cast<float>(i), -5, 0), Vector3(static_cast<float>(i), 5, 0)});
    v.SetWidthMultiplier(0.0f);
    v.SetColors(cyan, cyan);
    v.SetSortingOrder(-100);
  }
  for (int i = -5; i <= 5; ++i) {
    auto& h = GameObject::Create("Grid").AddComponent<engine::LineRenderer>();
    h.SetPositions({Vector3(-9, static_cast<float>(i), 0), Vector3(9, static_cast<float>(i), 0)});
    h.SetWidthMultiplier(0.0f);
    h.SetColors(cyan, cyan);
    h.SetSortingOrder(-100);
  }

  GameObject& playerObject = GameObject::Create("Player");
  playerObject.transform().SetPosition(Vector3(-3.5f, -0.5f, 0.0f));
  playerObject.transform().SetLocalEulerAngles(Vector3(0, 0, -90));
  auto& player = playerObject.AddComponent<PlayerCharacterBehaviour>();
  Sprite(playerObject, "Assets/Content/Art/Weapon/Player", 15);

  for (int i = 0; i < 6; ++i) {
    const float y = -3.5f + 1.4f * static_cast<float>(i);
    Target(Vector3(1.5f + 0.9f * static_cast<float>(i % 3), y, 0.0f));
  }

  GameObject& weaponObject = GameObject::Create("ProjectileWeapon", &playerObject.transform());
  auto& weapon = weaponObject.AddComponent<Weapon_Projectile>();
  weapon.SetOwner(&player);
  weapon.SetWeaponData(10);
  // A practice loadout: three-shot fans, quick fire, a pierce.
  StatBase base;
  const std::pair<int, double> stats[] = {{310, 1.0}, {340, 1.0}, {380, 2.5}, {540, 9.0},
                                          {550, 2.0}, {560, 9.0}, {580, 1.2}, {510, 1.0}};
  for (const auto& [id, v] : stats) base.SetStat(id, StatValue(BigDouble(v), false));
  weapon.SetStatBase(&base);
  weapon.SetNodeStat(nullptr);
  weapon.SetOverclockStat(nullptr);
  weapon.RefreshTotalStat();
}
}  // namespace

void RegisterWeaponDemoScene() {
  RegisterWeaponTemplates();
  engine::ContentRegistry::RegisterScene(kWeaponDemoScene, [] { Build(); });
  RegisterWeaponKindsDemoScene();
}
