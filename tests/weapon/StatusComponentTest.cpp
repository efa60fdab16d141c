// The timed statuses on a character, driven by whole frames of 0.02 s.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/ObjectCalls.h"
#include "game/Character/Enemy/DummyEnemyChatacterBehaviour.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Component/CC/BlowComponent.h"
#include "game/Component/CC/CorrosionComponent.h"
#include "game/Component/CC/ElectricComponent.h"
#include "game/Component/CC/ElectroMagnetComponent.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "game/Component/CC/VaccumComponent.h"
#include "tests/weapon/WeaponFixture.h"

using namespace weapontest;

namespace {
// Both tangents are zero at both ends, so the curve eases from 1 down to 0 symmetrically about its
// middle and covers an area of 0.5. The knockback tests rely on that area being non-zero.
const engine::AnimationCurve kFalling{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};

struct StatusTest : WeaponTest {
  // Resist is a fraction, not a flat amount: the tests below expect 0.25 to leave three quarters
  // of a push and 0.5 to halve a shock.
  EnemyCharacterBehaviour& Character(double resist = 0.0) {
    auto& e = engine::AddComponentTo<EnemyCharacterBehaviour>(engine::CreateObject("Enemy"));
    e.enemyStat.Resist = static_cast<float>(resist);
    return e;
  }
  void Seconds(float s) {
    // Rounding keeps the frame count exact when the float quotient lands just under a whole
    // number: 0.3 s must give 15 frames, where truncation could give 14.
    for (long i = 0; i < std::lround(s / 0.02f); ++i) engine.Frame(0.02f);
  }
};
}  // namespace

// Each case lists its pushes and the x distance they should add up to. Two pushes of 2 and 3 run
// side by side and carry the character 5, while a resistance of 0.25 turns 4 into 4 * 0.75 = 3.
TEST_F(StatusTest, KnockbackDistanceFromStackedPushesAndResistance) {
  EXPECT_NEAR(KnockbackComponent::KnockbackData::CalculateCurveIntegral(&kFalling), 0.5f, 1e-4f);
  struct Case {
    double resist;
    std::vector<float> pushes;
    float expected;
  } cases[] = {{0.0, {2.0f, 3.0f}, 5.0f}, {0.25, {4.0f}, 3.0f}, {1.0, {4.0f}, 0.0f}, {0.0, {0.0f}, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    auto& e = Character(c.resist);
    auto& k = KnockbackComponent::GetOrAddKnockbackComponent(e.gameObject());
    // The z part of the direction must be dropped before the length is taken. If it counted, the x
    // share of each push would shrink to about a fifth and the expected distance would be missed.
    for (float d : c.pushes) k.AddKnockback({1.0f, 0.0f, 5.0f}, d, kFalling, 0.5f);
    // A push of zero distance leaves the state unset, but full resistance does not: the third case
    // is marked as knocked back although it will not move.
    EXPECT_EQ(e.IsAbnormal(Enum_Abnormal::Knockback), c.pushes[0] > 0.0f);
    // Longer than the 0.5 s push, so both the movement and the abnormal state must be over when
    // they are checked.
    Seconds(0.8f);
    // Frame stepping reads the falling speed at each frame start: a few per cent over.
    EXPECT_NEAR(e.transform().position().x, c.expected, 0.05f * c.expected + 0.01f);
    EXPECT_FLOAT_EQ(e.transform().position().z, 0.0f);
    EXPECT_EQ(k.GetActiveKnockbackCount(), 0);
    EXPECT_FALSE(e.IsAbnormal(Enum_Abnormal::Knockback));
  }
}

// Each of the three calls would otherwise lead to a division by zero: a direction without x or y,
// a curve without area, a push without duration. They have to be refused on entry, before they
// count as active or set the state.
TEST_F(StatusTest, PushesThatCannotCarryADistanceAreIgnored) {
  auto& e = Character();
  auto& k = KnockbackComponent::GetOrAddKnockbackComponent(e.gameObject());
  const engine::AnimationCurve flatZero{{0.0f, 0.0f}, {1.0f, 0.0f}};
  k.AddKnockback({0.0f, 0.0f, 1.0f}, 3.0f, kFalling, 0.5f);  // along z only
  k.AddKnockback({1.0f, 0.0f, 0.0f}, 3.0f, flatZero, 0.5f);  // integral 0
  k.AddKnockback({1.0f, 0.0f, 0.0f}, 3.0f, kFalling, 0.0f);  // no time
  EXPECT_EQ(k.GetActiveKnockbackCount(), 0);
  EXPECT_FALSE(e.IsAbnormal(Enum_Abnormal::Knockback));
  Seconds(0.1f);
  const auto p = e.transform().position();
  // A push that slipped through could turn the position into NaN or infinity, which would then
  // stay with the character.
  EXPECT_TRUE(std::isfinite(p.x) && p.x == 0.0f);
}

TEST_F(StatusTest, APushKeepsItsOwnCurve) {
  auto& e = Character();
  auto& k = KnockbackComponent::GetOrAddKnockbackComponent(e.gameObject());
  {
    // The curve is emptied and then goes out of scope before the first frame runs, so the full
    // distance of 2 is reached only if the push holds a copy and not a pointer to the caller's
    // curve.
    engine::AnimationCurve temporary = kFalling;
    k.AddKnockback({1.0f, 0.0f, 0.0f}, 2.0f, temporary, 0.5f);
    temporary.set_keys({});
  }
  Seconds(0.8f);
  EXPECT_NEAR(e.transform().position().x, 2.0f, 0.15f);
}

// The two effects share one character but treat a pause differently. The knockback's 0.5 s run out
// during the paused second and its movement is lost, while the blow still has its whole 0.4 s
// afterwards.
TEST_F(StatusTest, PauseEndsAKnockbackWithoutMovingButHoldsABlow) {
  auto& e = Character();
  auto& k = KnockbackComponent::GetOrAddKnockbackComponent(e.gameObject());
  k.AddKnockback({1.0f, 0.0f, 0.0f}, 2.0f, kFalling, 0.5f);
  engine::GameObject& centre = engine::CreateObject("Centre");
  // The centre lies to the left of the character, so the blow drives it outward along +x, the same
  // direction as the knockback.
  engine::TransformOf(centre).SetPosition({-1.0f, 0.0f, 0.0f});
  auto& blow = BlowComponent::GetOrAddBlowComponent(e.gameObject());
  blow.SetBlowData(1.0f, 0.4f, &engine::TransformOf(centre), engine::AnimationCurve::Constant(0, 1, 1),
                   BigDouble::Zero);
  HalcyBehaviour::BehaviourUpdateStop = true;
  Seconds(1.0f);
  // The flag is static and outlives this test, so it has to be cleared here or later frames would
  // stay paused.
  HalcyBehaviour::BehaviourUpdateStop = false;
  EXPECT_FLOAT_EQ(e.transform().position().x, 0.0f);
  Seconds(0.1f);
  EXPECT_EQ(k.GetActiveKnockbackCount(), 0);
  EXPECT_TRUE(blow.IsBlowActive());  // frame-delta timer: 0.1 of 0.4 s used
  Seconds(0.4f);
  EXPECT_FALSE(blow.IsBlowActive());
  // Only the blow moved the character: speed 1 for 0.4 s under a constant curve gives 0.4. A
  // knockback that resumed after the pause would have added to this.
  EXPECT_NEAR(e.transform().position().x, 0.4f, 0.05f);
  // The same centre never blows twice; another one restarts it.
  blow.SetBlowData(1.0f, 0.4f, &engine::TransformOf(centre), engine::AnimationCurve::Constant(0, 1, 1),
                   BigDouble::Zero);
  EXPECT_FALSE(blow.IsBlowActive());
  engine::GameObject& other = engine::CreateObject("Other");
  blow.SetBlowData(1.0f, 0.4f, &engine::TransformOf(other), engine::AnimationCurve::Constant(0, 1, 1),
                   BigDouble::Zero);
  EXPECT_TRUE(blow.IsBlowActive());
}

// The arguments after the source are the maximum stack, the tick interval and the duration. Four
// applications give stacks 1, 2, 3, 3, so the callback fires on the third and the fourth.
TEST_F(StatusTest, CorrosionStacksTicksAndExpires) {
  auto& e = Character();
  auto& c = CorrosionComponent::GetOrAddCorrosionComponent(e.gameObject());
  std::vector<int> maxEvents;
  int ticks = 0;
  c.onMaxStack = [&](int stack, CorrosionComponent*) { maxEvents.push_back(stack); };
  c.onCorrosionTickAction = [&](int, BaseCharacterBehaviour*) {
    ++ticks;
    return BigDouble::Zero;
  };
  for (int i = 0; i < 4; ++i) c.AddCorrosionStack(&e, 3, 0.3f, 1.0f);
  EXPECT_EQ(c.GetCurrentStack(), 3);
  EXPECT_EQ(maxEvents, (std::vector<int>{3, 3}));  // on reaching and on every later application
  Seconds(0.5f);
  EXPECT_EQ(ticks, 1);                     // one interval after creation
  // Applied at 0.5 s, this moves the end from 1.0 s to 1.5 s. The checks at 1.4 s and 1.6 s lie on
  // either side of the new end.
  c.AddCorrosionStack(&e, 3, 0.3f, 1.0f);  // restarts the duration, not the tick schedule
  Seconds(0.9f);
  EXPECT_TRUE(c.IsCorrosive());
  Seconds(0.2f);
  EXPECT_FALSE(c.IsCorrosive());
  EXPECT_EQ(c.GetCurrentStack(), 0);

  auto& single = CorrosionComponent::GetOrAddCorrosionComponent(Character().gameObject());
  int singleMax = 0;
  single.onMaxStack = [&](int, CorrosionComponent*) { ++singleMax; };
  // With a maximum of 1 the first application already fills the stack, yet the callback stays
  // silent until the second one. The source may be null here.
  single.AddCorrosionStack(nullptr, 1, 1.0f, 1.0f);
  EXPECT_EQ(singleMax, 0);  // creation never checks the maximum
  single.AddCorrosionStack(nullptr, 1, 1.0f, 1.0f);
  EXPECT_EQ(singleMax, 1);
}

TEST_F(StatusTest, AShockIsReplacedNotAddedAndHoldsOneCount) {
  auto& e = Character();
  auto& s = ElectricComponent::GetOrAddElectricComponent(e.gameObject(), &e.gameObject());
  s.ApplyShock(1.0f);
  Seconds(0.2f);
  // 0.8 s are still left when the shorter shock arrives. The result must be 0.3, neither the sum
  // of 1.1 nor the longer of the two, and the abnormal count must not rise to 2.
  s.ApplyShock(0.3f);
  EXPECT_NEAR(s.GetRemainingShockTime(), 0.3f, 1e-4f);
  EXPECT_EQ(e.AbnormalCount(Enum_Abnormal::Shock), 1);
  Seconds(0.4f);
  EXPECT_FALSE(s.IsShocked());
  EXPECT_EQ(e.AbnormalCount(Enum_Abnormal::Shock), 0);

  auto& r = Character(0.5);
  auto& rs = ElectricComponent::GetOrAddElectricComponent(r.gameObject(), nullptr);
  rs.ApplyShock(1.0f);
  EXPECT_NEAR(rs.GetRemainingShockTime(), 0.5f, 1e-4f);
  // About 0.48 s of the shock remain when the count is read, so the release can come only from the
  // destruction and not from expiry.
  engine::Destroy(&rs);
  engine.Frame(0.02f);
  EXPECT_EQ(r.AbnormalCount(Enum_Abnormal::Shock), 0);  // destroying the component releases its count
}

TEST_F(StatusTest, ElectroMagnetPullsUntilTheTargetDies) {
  auto& owner = Character();
  auto& pulled = Character();
  pulled.transform().SetPosition({2.0f, 0.0f, 0.0f});
  auto& m = ElectroMagnetComponent::GetOrAddElectroMagnetComponent(pulled.gameObject());
  // The pull runs at speed 1 for up to 5 s, so after 0.5 s the target has come from x = 2 to 1.5.
  m.ApplyElectroMagnet(&owner, &pulled, 1.0f, 5.0f);
  Seconds(0.5f);
  EXPECT_NEAR(pulled.transform().position().x, 1.5f, 0.05f);
  // 4.5 s of the pull are left, so death alone ends it. If it went on, the next 0.2 s would bring
  // the target to about 1.3.
  pulled.isDead = true;
  Seconds(0.2f);
  EXPECT_FALSE(m.isActive);
  EXPECT_NEAR(pulled.transform().position().x, 1.5f, 0.05f);
}

// The training dummy stands on its spawn point whatever the weapons do; an ordinary enemy
// beside it takes the same pushes and moves.
TEST_F(StatusTest, TheTrainingDummyIsNeverPushedOrPulled) {
  auto& dummy = engine::AddComponentTo<DummyEnemyChatacterBehaviour>(engine::CreateObject("Dummy"));
  auto& enemy = Character();
  const engine::Vector3 spawn(1.0f, 2.0f, 0.0f);
  engine::GameObject& centre = engine::CreateObject("Centre");
  // Centre and owner stand 4 units to the left at the same height, far enough that the pulls do
  // not reach them within their 0.4 s.
  engine::TransformOf(centre).SetPosition({-3.0f, 2.0f, 0.0f});
  auto& owner = Character();
  owner.transform().SetPosition({-3.0f, 2.0f, 0.0f});
  const auto flat = engine::AnimationCurve::Constant(0, 1, 1);
  struct Push {
    const char* what;
    std::function<void(BaseCharacterBehaviour&)> apply;
  } pushes[] = {
      {"knockback",
       [](BaseCharacterBehaviour& c) {
         KnockbackComponent::GetOrAddKnockbackComponent(c.gameObject())
             .AddKnockback({1.0f, 0.0f, 0.0f}, 2.0f, kFalling, 0.5f);
       }},
      {"blow",
       [&](BaseCharacterBehaviour& c) {
         BlowComponent::GetOrAddBlowComponent(c.gameObject())
             .SetBlowData(2.0f, 0.4f, &engine::TransformOf(centre), flat, BigDouble::Zero);
       }},
      {"vacuum",
       [&](BaseCharacterBehaviour& c) {
         VaccumComponent::GetOrAddVaccumComponent(c.gameObject())
             .SetVaccumData(2.0f, 0.4f, &engine::TransformOf(centre), flat, BigDouble::Zero);
       }},
      {"electromagnet",
       [&](BaseCharacterBehaviour& c) {
         ElectroMagnetComponent::GetOrAddElectroMagnetComponent(c.gameObject())
             .ApplyElectroMagnet(&owner, &c, 2.0f, 0.4f);
       }},
  };
  for (const Push& p : pushes) {
    SCOPED_TRACE(p.what);
    // Both go back to the spawn point before each push, so the distance measured below belongs to
    // this push alone.
    dummy.transform().SetPosition(spawn);
    enemy.transform().SetPosition(spawn);
    p.apply(dummy);
    p.apply(enemy);
    // Outlasts the longest push, the knockback of 0.5 s, so that no effect carries over into the
    // next round.
    Seconds(0.6f);
    EXPECT_EQ(dummy.transform().position(), spawn);
    EXPECT_FALSE(dummy.IsAbnormal(Enum_Abnormal::Knockback));
    // The threshold stays below what the pushes deliver: the knockback carries 2 units and the
    // electromagnet 2 * 0.4 = 0.8.
    EXPECT_GT(engine::Vector3::Distance(enemy.transform().position(), spawn), 0.5f);
  }
}
