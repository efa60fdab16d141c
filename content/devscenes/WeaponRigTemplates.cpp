/*
 * Registers the templates of the weapon rigs in four groups: shots, lightning, area effects and
 * actors. Each builder turns an empty root into a finished object and refers to other templates by
 * address, so the order within and between the groups does not matter as long as all are
 * registered before one is loaded. The boss's death effect is the one address that is not
 * registered here; it comes from the prototype enemy templates, so a scene with the boss must
 * register those too. All the art comes from one shared set.
 */
#include "content/devscenes/WeaponRigTemplates.h"

#include <memory>
#include <vector>

#include "content/devscenes/DevAddresses.h"
#include "content/devscenes/DevSceneKit.h"
#include "content/devscenes/RigTargets.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BlendMode.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Rezal/TrojanBehaviour.h"
#include "game/Rezal/Weapons/CorrosionInstance.h"
#include "game/Rezal/Weapons/ExplosionInstance.h"
#include "game/Rezal/Weapons/Projectile.h"
#include "game/Rezal/Weapons/Projectile_hommingtest.h"
#include "game/Visual/LightningBoltVisual.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::palette::kAmber;
using engine::palette::kCyan;
using engine::palette::kViolet;
using engine::palette::WithAlpha;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// A rectangle around the origin with its long side along y, listed counter-clockwise from the
// lower left. Both arguments are half sizes: Bolt(0.9, 0.3) is 1.8 tall and 0.6 wide.
std::vector<Vector2> Bolt(float length, float width) {
  return {{-width, -length}, {width, -length}, {width, length}, {-width, length}};
}

// Several sprites serve more than one template: pulse is both the corrosion wave and the explosion
// burst, ring is in the chain hit and the burst, and core is in the homing shot, the character and
// the boss. Changing one changes all its users. Shapes that are recoloured through the renderer,
// such as core, are white here.
struct RigArt {
  SpritePtr shot = engine::MakeNeonPolygon(Bolt(0.9f, 0.3f), kCyan, 64);
  SpritePtr shotCore = engine::MakeNeonPolygon(Bolt(0.55f, 0.1f), Color::white, 64);
  SpritePtr homing = engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.9f, 0.0f), kCyan, 64);
  SpritePtr spark = engine::MakeNeonPolygon(engine::Star(4, 0.8f, 0.2f, 45.0f), Color::white, 64);
  SpritePtr ring = engine::MakeNeonRing(0.45f, 0.06f, kCyan, 256);
  SpritePtr thinRing = engine::MakeNeonRing(0.9f, 0.025f, WithAlpha(kCyan, 0.8f), 512);
  SpritePtr fieldDisc = engine::MakeNeonPolygon(engine::RegularPolygon(48, 0.9f), WithAlpha(kCyan, 0.3f), 512);
  SpritePtr mark = engine::MakeNeonPolygon(engine::RegularPolygon(3, 0.3f, 90.0f), kCyan, 32);
  SpritePtr shock = engine::MakeNeonPolygon(engine::Star(6, 0.6f, 0.35f), WithAlpha(Color::white, 0.9f), 64);
  SpritePtr blastStar = engine::MakeNeonPolygon(engine::Star(8, 0.9f, 0.72f), kCyan, 512);
  SpritePtr pulse = engine::MakeNeonRing(0.9f, 0.04f, kCyan, 512);
  SpritePtr charge = engine::MakeNeonPolygon(engine::RegularPolygon(40, 0.9f), WithAlpha(kAmber, 0.3f), 512);
  SpritePtr scarecrow = engine::MakeNeonPolygon(engine::RegularPolygon(8, 0.8f, 22.5f), Color::white);
  SpritePtr rim = engine::MakeNeonRing(0.95f, 0.03f, WithAlpha(Color::white, 0.35f));
  SpritePtr character = engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.7f, 90.0f), kCyan);
  SpritePtr core = engine::MakeNeonPolygon(engine::RegularPolygon(12, 0.18f), Color::white, 32);
  SpritePtr boss = engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.8f, 45.0f), kViolet);
  SpritePtr bossRing = engine::MakeNeonRing(0.9f, 0.05f, kViolet, 256);
};
// Made on the first call and then reused, so loading more templates draws no sprite twice.
const RigArt& Art() {
  static const RigArt art;
  return art;
}


// Returns the collider because the field and the explosion pass it on to their behaviour as the
// area to test; the other callers ignore it.
engine::CircleCollider2D& Trigger(GameObject& g, float radius) {
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
  c.SetRadius(radius);
  c.SetIsTrigger(true);
  return c;
}

void RegisterShots() {
  using engine::ContentRegistry;
  // A cyan shell with a thinner white core one order above it. The shot has two limits, 2 s and 12
  // units, while its speed stays at the projectile's default. The spark it names is registered
  // below.
  ContentRegistry::RegisterTemplate(dev::kAimedShot, [](GameObject& root) {
    Trigger(root, 0.12f);
    Look(root, Art().shot, 0.5f, 14);
    Look(root, Art().shotCore, 0.5f, 15);
    auto& p = engine::AddComponentTo<Rezal::Projectile>(root);
    p.damage = 4.0f;
    p.hitSound = engine::Engine::Current().assets().LoadAudioClip(Addresses::kHitSound);
    p.lifeTime = 2.0f;
    p.maxDistance = 12.0f;
    p.hitEffectPrefab = RigTemplate(dev::kShotSpark);
  });
  // Unlike the aimed shot it is given no distance limit here, only a lifetime. At a steady speed
  // of 7 for 3 s it covers a path of at most 21 units, curves included.
  ContentRegistry::RegisterTemplate(dev::kHomingTestShot, [](GameObject& root) {
    Trigger(root, 0.12f);
    Look(root, Art().homing, 0.4f, 14);
    Look(root, Art().core, 0.5f, 15);
    auto& p = engine::AddComponentTo<Rezal::Projectile_hommingtest>(root);
    p.damage = 2.0f;
    p.speed = 7.0f;
    p.pierceCount = 1;
    p.homingRange = 6.0f;
    p.lifeTime = 3.0f;
    p.hitEffectPrefab = RigTemplate(dev::kShotSpark);
  });
  // Used by both shots. It lasts 0.15 s and removes itself, so a shot can vanish at once on impact
  // and leave the spark behind.
  ContentRegistry::RegisterTemplate(dev::kShotSpark, [](GameObject& root) {
    Look(root, Art().spark, 0.45f, 20);
    engine::AddComponentTo<Lifetime>(root).seconds = 0.15f;
  });
}

void RegisterLightning() {
  using engine::ContentRegistry;
  // The bolt's lifetime is set on the visual itself and not through a Lifetime component, so one
  // script both draws and times it. Additive blending makes crossing bolts brighten each other,
  // and the line thins from 0.12 to 0.06 as it turns from white to cyan.
  ContentRegistry::RegisterTemplate(dev::kChainBolt, [](GameObject& root) {
    auto& line = engine::AddComponentTo<engine::LineRenderer>(root);
    line.SetWidths(0.12f, 0.06f);
    line.SetColors(Color::white, kCyan);
    line.SetBlendMode(engine::BlendMode::Additive);
    line.SetSortingOrder(22);
    engine::AddComponentTo<rezal::LightningBoltVisual>(root).lifetime = 0.25f;
  });
  ContentRegistry::RegisterTemplate(dev::kChainHit, [](GameObject& root) {
    Look(root, Art().ring, 0.9f, 21);
    engine::AddComponentTo<Lifetime>(root).seconds = 0.2f;
  });
  // Has no Lifetime, unlike the hit ring above, so the mark stays until something else removes it.
  ContentRegistry::RegisterTemplate(dev::kShockMark, [](GameObject& root) { Look(root, Art().shock, 0.55f, 13); });
}

void RegisterField() {
  using engine::ContentRegistry;
  // The field: its shape and art under the scaler, so the aura's area sizes both.
  ContentRegistry::RegisterTemplate(dev::kCorrosionField, [](GameObject& root) {
    // Two levels on purpose: the behaviour gets Anim and Scaler separately, so animation can play
    // on the outer one without disturbing the size kept on the inner one.
    GameObject& anim = engine::CreateObject("Anim", &engine::TransformOf(root));
    GameObject& scaler = engine::CreateObject("Scaler", &engine::TransformOf(anim));
    // A radius of 0.5 makes the unscaled area one unit across, so the scaler's scale reads as a
    // diameter: a scale of 4 gives a radius of 2.
    auto& area = Trigger(scaler, 0.5f);
    Look(scaler, Art().fieldDisc, 1.0f, 3).SetColor(WithAlpha(Color::white, 0.35f));
    engine::SpriteRenderer& outline = Look(scaler, Art().thinRing, 1.0f, 4);
    auto& field = engine::AddComponentTo<Rezal::CorrosionInstance>(root);
    field.animationRoot = &engine::TransformOf(anim);
    field.scaler = &engine::TransformOf(scaler);
    field.areaCollider = &area;
    // The outline is an object of its own beside the disc, so it can be switched without hiding
    // the filled area.
    field.outline = &outline.gameObject();
    field.scaleIndicatorPrefab = RigTemplate(dev::kCorrosionPulse);
  });
  ContentRegistry::RegisterTemplate(dev::kCorrosionPulse, [](GameObject& root) {
    // The renderer sits on the root and not on a Look child, so whoever spawns the pulse can reach
    // its colour and scale directly on the object it gets.
    auto& r = engine::AddComponentTo<engine::SpriteRenderer>(root);
    r.SetSprite(Art().pulse);
    r.SetColor(WithAlpha(Color::white, 0.8f));
    r.SetSortingOrder(5);
  });
  // The offset is local, so it means 0.55 above the parent the mark is attached to. Like the shock
  // mark it has no Lifetime and must be removed from outside.
  ContentRegistry::RegisterTemplate(dev::kCorrosionMark, [](GameObject& root) {
    engine::TransformOf(root).SetLocalPosition({0, 0.55f, 0});
    Look(root, Art().mark, 0.5f, 16);
  });
  // The explosion: the spinning star and the charge disc under the scaler, the burst from it.
  ContentRegistry::RegisterTemplate(dev::kExplosion, [](GameObject& root) {
    GameObject& anim = engine::CreateObject("Anim", &engine::TransformOf(root));
    GameObject& scaler = engine::CreateObject("Scaler", &engine::TransformOf(anim));
    // The same unit-wide area as the corrosion field, so a given scale covers the same ground in
    // both.
    auto& area = Trigger(scaler, 0.5f);
    Look(scaler, Art().blastStar, 1.0f, 6).SetColor(WithAlpha(Color::white, 0.55f));
    // The charge disc has its own object between the scaler and its sprite. Its scale is therefore
    // relative to the area: at 1 the disc is drawn at the scale of the star, at 0.5 at half of it,
    // whatever the area's size. It starts inactive and lies one order below the star.
    GameObject& wait = engine::CreateObject("Charge", &engine::TransformOf(scaler));
    Look(wait, Art().charge, 1.0f, 5);
    engine::SetActive(wait, false);
    auto& e = engine::AddComponentTo<Rezal::ExplosionInstance>(root);
    e.animationRoot = &engine::TransformOf(anim);
    e.scaler = &engine::TransformOf(scaler);
    e.areaCollider = &area;
    e.explosionWaitIndicator = &engine::TransformOf(wait);
    e.explosionEffectPrefab = RigTemplate(dev::kExplosionBurst);
    // The scaler is also the anchor for the burst, so the effect is tied to the object that
    // carries the area's size.
    e.effectAnchor = &engine::TransformOf(scaler);
  });
  // Two rings, a wide one and a brighter one about half its scale, on top of everything else in
  // the explosion. They are gone after 0.18 s.
  ContentRegistry::RegisterTemplate(dev::kExplosionBurst, [](GameObject& root) {
    Look(root, Art().pulse, 1.05f, 21);
    Look(root, Art().ring, 0.5f, 22).SetColor(WithAlpha(Color::white, 0.9f));
    engine::AddComponentTo<Lifetime>(root).seconds = 0.18f;
  });
}

void RegisterActors() {
  using engine::ContentRegistry;
  // The builder leaves the caption unset, since each target needs its own text in the scene;
  // ReadoutTarget creates and links it after spawning. The tether brings the target back after a
  // knockback.
  ContentRegistry::RegisterTemplate(dev::kReadoutTarget, [](GameObject& root) {
    engine::SetTag(root, "Enemy");
    engine::SetLayer(root, engine::LayerMask::NameToLayer("EnemyBody"));
    engine::AddComponentTo<engine::Rigidbody2D>(root).SetBodyType(engine::RigidbodyType2D::Kinematic);
    Trigger(root, 0.4f);
    Look(root, Art().rim, 0.8f, 9);
    Look(root, Art().scarecrow, 0.8f, 10);
    engine::AddComponentTo<ReadoutScarecrow>(root);
    engine::AddComponentTo<HomeTether>(root);
  });
  // Gets no tag, layer or collider here, unlike the readout target and the boss. It is only art
  // and a DevCharacter, whose health the driver can set through SetStats.
  ContentRegistry::RegisterTemplate(dev::kTestCharacter, [](GameObject& root) {
    Look(root, Art().rim, 0.75f, 7).SetColor(WithAlpha(kCyan, 0.6f));
    Look(root, Art().character, 0.75f, 8);
    Look(root, Art().core, 1.2f, 9);
    engine::AddComponentTo<DevCharacter>(root);
  });
  // The boss: a violet trojan, larger, with a ring, that walks after the player.
  ContentRegistry::RegisterTemplate(dev::kTestBoss, [](GameObject& root) {
    engine::SetTag(root, "Enemy");
    engine::SetLayer(root, engine::LayerMask::NameToLayer("EnemyBody"));
    engine::AddComponentTo<engine::Rigidbody2D>(root).SetBodyType(engine::RigidbodyType2D::Kinematic);
    Trigger(root, 0.45f);
    Look(root, Art().bossRing, 0.9f, 9);
    Look(root, Art().boss, 0.8f, 10);
    Look(root, Art().core, 1.0f, 11).SetColor(kViolet);
    auto& t = engine::AddComponentTo<Rezal::TrojanBehaviour>(root);
    t.baseMoveSpeed = 0.6f;
    // Equal limits leave no range for a random size, so the boss comes out at scale 1 and its
    // collider keeps the radius of 0.45.
    t.minScale = t.maxScale = 1.0f;
    // Without splitting the boss needs no template of itself, so neither selfTemplate nor its
    // address is set.
    t.canSplit = false;
    t.deathEffectTemplate = RigTemplate(dev::kDeathEffect);
  });
  // The boss's own ring at more than twice its size, shown for 0.6 s and drawn above the boss,
  // whose art ends at order 11.
  ContentRegistry::RegisterTemplate(dev::kBossArrival, [](GameObject& root) {
    Look(root, Art().bossRing, 2.2f, 20);
    engine::AddComponentTo<Lifetime>(root).seconds = 0.6f;
  });
}

}  // namespace

// Call this before anything loads one of these addresses, as the function-test scene does at the
// top of its Build.
void RegisterWeaponRigTemplates() {
  RegisterShots();
  RegisterLightning();
  RegisterField();
  RegisterActors();
}

}  // namespace content
