// The corrosion aura's stacks and ticks, the explosion's bursts and falloff, and knockback.
#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Rezal/Weapons/CorrosionAuraWeapon.h"
#include "game/Rezal/Weapons/CorrosionEffect.h"
#include "game/Rezal/Weapons/CorrosionInstance.h"
#include "game/Rezal/Weapons/ExplosionAttack.h"
#include "game/Rezal/Weapons/ExplosionInstance.h"
#include "game/Rezal/Weapons/KnockbackEffect.h"
#include "tests/rezal/RezalTestKit.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using rezaltest::Dummy;
using rezaltest::MakeEnemy;

// A field of radius 0.5 under its scaler; scaled by the aura's area 3 it reaches 1.5.
void RegisterField() {
  // The instance goes on the root and the circle on a child, so growing the field scales the child
  // alone. The scaler and the collider are handed over here because the template is the only place
  // that knows both objects.
  engine::ContentRegistry::RegisterTemplate("Test/Rezal/Field", [](GameObject& root) {
    GameObject& scaler = engine::CreateObject("Scaler", &engine::TransformOf(root));
    auto& area = engine::AddComponentTo<engine::CircleCollider2D>(scaler);
    area.SetRadius(0.5f);
    area.SetIsTrigger(true);
    auto& field = engine::AddComponentTo<Rezal::CorrosionInstance>(root);
    field.scaler = &engine::TransformOf(scaler);
    field.areaCollider = &area;
  });
}

// An explosion whose burst covers a circle of radius 0.5 scaled by the area.
void RegisterExplosion() {
  // Same shape as the corrosion field: a trigger circle on a child, with the instance on the root
  // pointing at it. The tests' distances depend on this 0.5, since an area of 3 puts the rim at
  // 1.5.
  engine::ContentRegistry::RegisterTemplate("Test/Rezal/Explosion", [](GameObject& root) {
    GameObject& scaler = engine::CreateObject("Scaler", &engine::TransformOf(root));
    auto& area = engine::AddComponentTo<engine::CircleCollider2D>(scaler);
    area.SetRadius(0.5f);
    area.SetIsTrigger(true);
    auto& e = engine::AddComponentTo<Rezal::ExplosionInstance>(root);
    e.scaler = &engine::TransformOf(scaler);
    e.areaCollider = &area;
  });
}

// Each test gets a fresh engine, so game time starts again and the absolute times given to RunTo
// hold. Aura() and Explosion() return components that have not yet run a frame, which leaves a
// test free to place its enemies first.
struct AreaAttacks : ::testing::Test {
  engine::Engine engine;

  // Registers the field before loading it by the same name, then fills in the weapon's settings by
  // hand. Nothing runs until the test's first frame, so the order of the assignments does not
  // matter as long as all of them come before it.
  Rezal::CorrosionAuraWeapon& Aura() {
    RegisterField();
    auto& aura = engine::AddComponentTo<Rezal::CorrosionAuraWeapon>(engine::CreateObject("Aura"));
    aura.enemyLayerMask = rezaltest::EnemyMask();
    // With no push the enemy stays where the test put it, so the hits depend on time alone and not
    // on drifting out of the field.
    aura.knockback = 0.0f;
    aura.corrosionInstancePrefab = engine.assets().LoadTemplate("Test/Rezal/Field");
    return aura;
  }
  Rezal::ExplosionAttack& Explosion() {
    RegisterExplosion();
    auto& attack = engine::AddComponentTo<Rezal::ExplosionAttack>(engine::CreateObject("Explosion"));
    attack.explosionPrefab = engine.assets().LoadTemplate("Test/Rezal/Explosion");
    // A push from the first burst would change the distances, and the second and third bursts
    // would then deal other amounts than the table expects.
    attack.knockback = 0.0f;
    return attack;
  }
  // Runs frames up to a game time.
  void RunTo(double seconds) {
    while (engine::Time::time() + 1e-6 < seconds) engine.Frame();
  }
};

// Time 3.25 lies between events: the pulse at 3 s and the tick at 3.0 s are over and the tick at
// 3.5 s is still to come. That makes four stacks and six ticks exact despite frame rounding.
TEST_F(AreaAttacks, CorrosionGainsAStackEachPulseUpToTenAndTicksStacksTimesDamagePerStack) {
  Aura();
  Dummy& enemy = MakeEnemy({1, 0, 0});
  RunTo(3.25);
  auto* effect = enemy.GetComponent<Rezal::CorrosionEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->currentStacks, 4) << "pulses at 0, 1, 2 and 3 s";
  // Ticks every 0.5 s of 1 x the stacks at the time; a tick on a whole second may come just
  // before or just after that second's pulse.
  ASSERT_EQ(enemy.damages.size(), 6u);
  // The stacks between pulses are 1, 1, 2, 2, 3, 3 at the six ticks.
  const float stacks[] = {1, 1, 2, 2, 3, 3};
  for (std::size_t i = 0; i < 6; ++i) {
    const float between = stacks[i];
    // Even indexes are the ticks at 0.5, 1.5 and 2.5 s, far from a pulse, so their damage is
    // exact. Odd ones fall on a whole second: the tick at 1.0 s may deal 1 or 2, depending on
    // which of the two comes first.
    if (i % 2 == 0) EXPECT_FLOAT_EQ(enemy.damages[i], between) << i;
    else EXPECT_TRUE(enemy.damages[i] == between || enemy.damages[i] == between + 1.0f) << i;
  }
  // Pulses at 0 to 9 s give ten stacks, and those at 10, 11 and 12 s find the limit reached. The
  // effect pointer is still good because the enemy never left the field, so each pulse renews the
  // effect well inside its five seconds.
  RunTo(12.5);
  EXPECT_EQ(effect->currentStacks, 10) << "a pulse at ten stacks adds no eleventh";
  EXPECT_FLOAT_EQ(enemy.damages.back(), 10.0f);
}

// The two checks at 4.95 and 5.05 s bracket the end of the effect. Ticks at 0.5 to 4.5 s make
// nine; a tenth would fall at exactly 5.0 s, and the unchanged count shows that the effect ends
// without dealing it.
TEST_F(AreaAttacks, AnEnemyThatLeavesTheFieldTakesItsLastTickBeforeFiveSecondsAndLosesTheEffectAtFive) {
  Rezal::CorrosionAuraWeapon& aura = Aura();
  Dummy& enemy = MakeEnemy({1, 0, 0});
  engine.Frame();  // the first pulse reaches it
  ASSERT_NE(enemy.GetComponent<Rezal::CorrosionEffect>(), nullptr);
  // Later times are measured from here and not from zero, because the effect's five seconds run
  // from the pulse that reached the enemy.
  const double firstPulse = engine::Time::time();
  // At x = 8 the enemy is far outside the field's reach of 1.5, so no later pulse can renew the
  // effect.
  enemy.transform().SetPosition({8, 0, 0});
  RunTo(firstPulse + 4.95);
  EXPECT_EQ(enemy.damages.size(), 9u) << "ticks at 0.5 .. 4.5 s";
  EXPECT_NE(enemy.GetComponent<Rezal::CorrosionEffect>(), nullptr);
  RunTo(firstPulse + 5.05);
  EXPECT_EQ(enemy.damages.size(), 9u);
  EXPECT_EQ(enemy.GetComponent<Rezal::CorrosionEffect>(), nullptr);
  // The field belongs to the aura and not to the enemy, so it must outlast the effect it left
  // behind.
  EXPECT_NE(aura.activeInstance(), nullptr);
}

// Builds the weapon by hand because Aura() would give it a field. The enemy stands where a working
// aura would hit it, so the empty damage list means something.
TEST_F(AreaAttacks, AnAuraWithoutAFieldSwitchesItselfOff) {
  auto& aura = engine::AddComponentTo<Rezal::CorrosionAuraWeapon>(engine::CreateObject("Aura"));
  aura.enemyLayerMask = rezaltest::EnemyMask();
  Dummy& enemy = MakeEnemy({1, 0, 0});
  engine.RunFrames(3);
  EXPECT_FALSE(aura.enabled());
  EXPECT_TRUE(enemy.damages.empty());
}

// The enemies are spread over the radius so that one run checks the whole falloff curve, and the
// burst count is read just before and just after the third burst.
TEST_F(AreaAttacks, ExplosionBurstsThreeTimesFallingOffToHalfAtTheRimAndIgnoresTriggersWhileRunning) {
  Rezal::ExplosionAttack& attack = Explosion();
  struct Case {
    float x, expected;
  };
  // Damage is 10 x (1 - 0.5 x distance / 1.5): at 0.75 that gives 10 x 0.75 = 7.5. The last
  // enemy's centre is past the rim but it is still hit, and its distance is held at the rim,
  // giving 5 and not 3.67.
  const Case cases[] = {{0.0f, 10.0f}, {0.75f, 7.5f}, {1.5f, 5.0f}, {1.9f, 5.0f}};
  std::vector<Dummy*> enemies;
  for (const Case& c : cases) enemies.push_back(&MakeEnemy({c.x, 0, 0}, 0.5f));
  engine.Frame();
  Rezal::ExplosionInstance* explosion = attack.instance();
  ASSERT_NE(explosion, nullptr);
  RunTo(2.9);  // a trigger at 1 s starts the sequence; its bursts come at 2.0, 2.5 and 3.0 s
  EXPECT_EQ(explosion->burstCount(), 2);
  RunTo(3.05);
  EXPECT_EQ(explosion->burstCount(), 3);
  EXPECT_FALSE(explosion->isExploding) << "the trigger at 2 s came while it ran and was lost";
  // Every burst deals the same amount to the same enemy, so the falloff depends on distance and
  // not on which burst it is.
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    ASSERT_EQ(enemies[i]->damages.size(), 3u) << cases[i].x;
    for (float d : enemies[i]->damages) EXPECT_NEAR(d, cases[i].expected, 1e-4f) << cases[i].x;
  }
  RunTo(4.9);
  EXPECT_TRUE(explosion->isExploding) << "the trigger at 3 s started the next one";
}

// A kinematic body ignores forces, so the effect borrows it as a dynamic one and has to give it
// back.
TEST_F(AreaAttacks, AKnockedBackKinematicBodyIsDynamicMeanwhileAndKinematicAgainAfter) {
  Dummy& enemy = MakeEnemy({1, 0, 0});
  auto* body = enemy.GetComponent<engine::Rigidbody2D>();
  auto& push = engine::AddComponentTo<Rezal::KnockbackEffect>(enemy.gameObject());
  push.Apply(*body, {1, 0}, 5.0f, 0.5f, engine::AnimationCurve::Linear(0, 1, 1, 0));
  // Checked before any frame: the switch happens inside Apply, not at the next physics step.
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
  engine.RunFrames(6);  // 0.1 s: five physics steps of 0.02 s
  // The curve falls from 1 to 0 over the push, so with 0.1 s of 0.5 s gone the speed is 5 x 0.8 =
  // 4. The effect's own timer is used because it moves in physics steps, which do not line up with
  // frames; the next check allows one step of difference.
  EXPECT_NEAR(body->velocity().x, 5.0f * (1.0f - push.timer / 0.5f), 1e-3f);
  EXPECT_NEAR(push.timer, 0.1f, 0.021f);
  EXPECT_GT(enemy.transform().position().x, 1.3f) << "the body moved";
  // Thirty more frames bring the total to 0.6 s, past the 0.5 s push. The effect removes itself on
  // ending, so push must not be read after this line.
  engine.RunFrames(30);
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
  // A kinematic body keeps whatever velocity it has, so without this reset the enemy would slide
  // on for ever.
  EXPECT_EQ(body->velocity().x, 0.0f);
  EXPECT_EQ(enemy.GetComponent<Rezal::KnockbackEffect>(), nullptr);
}

}  // namespace
