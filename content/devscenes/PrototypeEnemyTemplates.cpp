/*
 * Registers the builders for the prototype enemies, their shots and effects, and the pickup they
 * drop. Each builder receives an empty root object and adds art, collider, body and behaviour to
 * it, then links the other templates it needs by address. Some of those are registered further
 * down, so the builders count on being run after registration and not during it. The sprites come
 * from one shared set that is made on first use. The small helpers Rim, Body and Drops hold what
 * several enemies have in common.
 */
#include "content/devscenes/PrototypeEnemyTemplates.h"

#include <memory>

#include "content/devscenes/DevAddresses.h"
#include "content/devscenes/DevSceneKit.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/ItemDropper.h"
#include "game/Rezal/MalwareBehaviour.h"
#include "game/Rezal/RansomBehaviour.h"
#include "game/Rezal/Scarecrow.h"
#include "game/Rezal/SpybotBehaviour.h"
#include "game/Rezal/TrojanBehaviour.h"
#include "game/Rezal/WormBehaviour.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::palette::kGreen;
using engine::palette::kMagenta;
using engine::palette::kRedOrange;
using engine::palette::WithAlpha;

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// One sprite per shape, drawn once and then shared by every template through its pointer. Size on
// screen is not decided here but by the scale given to Look.
struct Shapes {
  SpritePtr malware = engine::MakeNeonPolygon(engine::Star(8, 0.85f, 0.45f), kMagenta);
  SpritePtr ransom = engine::MakeNeonPolygon(engine::RegularPolygon(3, 0.85f, 90.0f), kMagenta);
  SpritePtr spybot = engine::MakeNeonPolygon(engine::Star(3, 0.85f, 0.35f, 90.0f), kRedOrange);
  SpritePtr trojan = engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.8f, 45.0f), kRedOrange);
  SpritePtr worm = engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.7f, 0.0f), kMagenta);
  SpritePtr scarecrow = engine::MakeNeonPolygon(engine::RegularPolygon(8, 0.8f, 22.5f), Color::white);
  SpritePtr rim = engine::MakeNeonRing(0.95f, 0.03f, WithAlpha(Color::white, 0.35f));
  SpritePtr shot = engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.5f, 45.0f), kRedOrange, 64);
  SpritePtr burst = engine::MakeNeonRing(0.8f, 0.12f, kMagenta, 256);
  SpritePtr bit = engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.5f, 0.0f), kGreen, 64);
  SpritePtr spark = engine::MakeNeonPolygon(engine::Star(4, 0.9f, 0.25f), kMagenta, 64);
};
// Built on the first call and kept until the program ends, so no sprite is drawn at program start
// or before a template needs one.
const Shapes& Art() {
  static const Shapes shapes;
  return shapes;
}


// The dashed rim that marks a test rig; drawn under the enemy itself.
void Rim(GameObject& root, float scale) { Look(root, Art().rim, scale * 1.15f, 9); }

// Tagged and layered as the prototype weapons look for enemies, with a kinematic body for
// their hits and knockback.
void Body(GameObject& root, float radius) {
  engine::SetTag(root, "Enemy");
  // Tag and layer must stay as they are: the chain weapon's mask is made from this same layer
  // name, and an enemy on another layer would fall outside it.
  engine::SetLayer(root, engine::LayerMask::NameToLayer("EnemyBody"));
  engine::AddComponentTo<engine::Rigidbody2D>(root).SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(root);
  c.SetRadius(radius);
  // As a trigger the circle reports overlaps without pushing, so enemies can pass through each
  // other and the player.
  c.SetIsTrigger(true);
}

// Two to four bits scattered on death.
void Drops(GameObject& root) {
  engine::AddComponentTo<Rezal::ItemDropper>(root).dropItems.push_back(
      {RigTemplate(dev::kBitPickup), 100.0f, 2, 4});
}

}  // namespace

void RegisterPrototypeEnemyTemplates() {
  using engine::ContentRegistry;
  // The malware has two circles: its body of radius 0.35 on the root, and the blast area of radius
  // 0.5 on a child. The behaviour is given the child's transform, so the blast area can be handled
  // without touching the body.
  ContentRegistry::RegisterTemplate(dev::kMalware, [](GameObject& root) {
    Rim(root, 0.7f);
    Look(root, Art().malware, 0.7f);
    Body(root, 0.35f);
    GameObject& range = engine::CreateObject("ExplosionRange", &engine::TransformOf(root));
    auto& blast = engine::AddComponentTo<engine::CircleCollider2D>(range);
    blast.SetRadius(0.5f);
    blast.SetIsTrigger(true);
    Drops(root);
    auto& m = engine::AddComponentTo<Rezal::MalwareBehaviour>(root);
    m.explosionRange = &engine::TransformOf(range);
    m.explosionEffectTemplate = RigTemplate(dev::kBurstEffect);
    m.deathEffectTemplate = RigTemplate(dev::kDeathEffect);
  });
  // The ransom's line is a template of its own, registered below, so the enemy carries only a
  // reference to it and no line renderer.
  ContentRegistry::RegisterTemplate(dev::kRansom, [](GameObject& root) {
    Rim(root, 0.7f);
    Look(root, Art().ransom, 0.7f);
    Body(root, 0.35f);
    Drops(root);
    auto& r = engine::AddComponentTo<Rezal::RansomBehaviour>(root);
    r.lineTemplate = RigTemplate(dev::kRansomLine);
    r.deathEffectTemplate = RigTemplate(dev::kDeathEffect);
  });
  // Slightly smaller than the malware and ransom in both art and body. Its shots are separate
  // objects that end by their own Lifetime, not with the spybot.
  ContentRegistry::RegisterTemplate(dev::kSpybot, [](GameObject& root) {
    Rim(root, 0.65f);
    Look(root, Art().spybot, 0.65f);
    Body(root, 0.3f);
    Drops(root);
    auto& s = engine::AddComponentTo<Rezal::SpybotBehaviour>(root);
    s.projectileTemplate = RigTemplate(dev::kSpybotShot);
    s.deathEffectTemplate = RigTemplate(dev::kDeathEffect);
  });
  // Shares the enemies' body, tag and layer, so weapons find it the same way, but it is given no
  // drops and no death effect.
  ContentRegistry::RegisterTemplate(dev::kScarecrow, [](GameObject& root) {
    Rim(root, 0.9f);
    Look(root, Art().scarecrow, 0.9f);
    Body(root, 0.45f);
    engine::AddComponentTo<Rezal::Scarecrow>(root);
  });
  ContentRegistry::RegisterTemplate(dev::kTrojan, [](GameObject& root) {
    Rim(root, 0.8f);
    Look(root, Art().trojan, 0.8f);
    Body(root, 0.4f);
    auto& t = engine::AddComponentTo<Rezal::TrojanBehaviour>(root);
    t.deathEffectTemplate = RigTemplate(dev::kDeathEffect);
    // Only the address is stored. Loading the template here would ask for the trojan while its own
    // builder is still running. A scene may set selfTemplate on the spawned object as well, as the
    // enemies scene does. No drops are added for this kind.
    t.selfTemplateAddress = dev::kTrojan;
  });
  // The smallest of the enemies. It takes the common parts in the same order as the others, and
  // its behaviour is also told which colour counts as its normal one.
  ContentRegistry::RegisterTemplate(dev::kWorm, [](GameObject& root) {
    Rim(root, 0.6f);
    Look(root, Art().worm, 0.6f);
    Body(root, 0.3f);
    Drops(root);
    auto& w = engine::AddComponentTo<Rezal::WormBehaviour>(root);
    w.originalColor = Color::white;
    w.deathEffectTemplate = RigTemplate(dev::kDeathEffect);
  });
  // Sets only the look: the line narrows from 0.06 to 0.02 and fades to 30 percent opacity towards
  // its far end. The end points are left to whoever spawns it. Order 5 keeps it beneath the
  // enemies, whose art starts at 9.
  ContentRegistry::RegisterTemplate(dev::kRansomLine, [](GameObject& root) {
    auto& l = engine::AddComponentTo<engine::LineRenderer>(root);
    l.SetWidths(0.06f, 0.02f);
    l.SetColors(kMagenta, WithAlpha(kMagenta, 0.3f));
    l.SetSortingOrder(5);
  });
  ContentRegistry::RegisterTemplate(dev::kSpybotShot, [](GameObject& root) {
    auto& body = engine::AddComponentTo<engine::Rigidbody2D>(root);
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    Look(root, Art().shot, 0.22f, 12);
    // Ends a shot that meets nothing, so missed shots do not pile up in the scene.
    engine::AddComponentTo<Lifetime>(root).seconds = 1.5f;
  });
  // The effect removes itself after 0.35 s, so the enemy that spawns it need not keep track of it
  // and may be gone by then.
  ContentRegistry::RegisterTemplate(dev::kBurstEffect, [](GameObject& root) {
    Look(root, Art().burst, 0.6f, 20);
    engine::AddComponentTo<Lifetime>(root).seconds = 0.35f;
  });
  // Has no Lifetime, so a dropped bit stays until something collects or removes it.
  ContentRegistry::RegisterTemplate(dev::kBitPickup, [](GameObject& root) {
    engine::SetTag(root, "Currency");
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(root);
    c.SetRadius(0.12f);
    c.SetIsTrigger(true);
    Look(root, Art().bit, 0.3f, 11);
  });
  // Shared by all the enemies that have a death effect here, and by the test boss of the weapon
  // rig, so a change shows on every one of them.
  ContentRegistry::RegisterTemplate(dev::kDeathEffect, [](GameObject& root) {
    Look(root, Art().spark, 0.6f, 20);
    engine::AddComponentTo<Lifetime>(root).seconds = 0.3f;
  });
}

}  // namespace content
