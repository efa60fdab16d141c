// The homing candidate cache's answers and the range finder's closest body.
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/PhysicsWorld2D.h"
#include "game/Component/RealDistanceChecker.h"
#include "tests/weapon/SceneFixture.h"

using namespace weapontest;

namespace {
struct TargetTest : SceneTest {
  std::int32_t mask =
      static_cast<std::int32_t>(engine::LayerMask::Bit(engine::LayerMask::NameToLayer("EnemyBody")));
  engine::ContactFilter2D filter = engine::ContactFilter2D::Layers(static_cast<std::uint32_t>(mask));
  HomingCandidateCache::CharacterSet none;

  int Select(engine::Vector3 p, float r, engine::Ref<BaseCharacterBehaviour>& out,
             const HomingCandidateCache::CharacterSet& ignore = {},
             const HomingCandidateCache::CharacterSet* excluded = nullptr) {
    return HomingCandidateCache::TrySelect(p, r, mask, filter, ignore, excluded, out);
  }
  void Step() { engine::PhysicsWorld2D::Current().Step(0.02f); }
};
}  // namespace

TEST_F(TargetTest, HomingCacheAnswers) {
  engine::Ref<BaseCharacterBehaviour> out;
  EXPECT_EQ(Select({0, 0, 0}, 5, out), 0);  // nobody at all
  EXPECT_EQ(out.Get(), nullptr);

  auto& a = Enemy({4.0f, 0.0f}, 0.5f);
  Step();
  EXPECT_EQ(Select({0, 0, 0}, 5, out), 0);
  EXPECT_EQ(out.Get(), &a);
  EXPECT_EQ(Select({9990, 0, 0}, 10, out), 2);  // too near the covered square's edge
  // Surface at R - 0.0005: can't tell inside from outside.
  EXPECT_EQ(Select({0, 0, 0}, 3.5f + 0.0005f, out), 3);

  // Ignored and excluded owners are skipped even when nearest.
  auto& b = Enemy({0.0f, 4.5f}, 0.5f);
  Step();
  HomingCandidateCache::CharacterSet ignoreA{engine::Ref<BaseCharacterBehaviour>(&a)};
  EXPECT_EQ(Select({0, 0, 0}, 6, out, ignoreA), 0);
  EXPECT_EQ(out.Get(), &b);
  EXPECT_EQ(Select({0, 0, 0}, 6, out, none, &ignoreA), 0);
  EXPECT_EQ(out.Get(), &b);
}

TEST_F(TargetTest, HomingCacheTiesAmbiguityAndBuilds) {
  auto& a = Enemy({3.0f, 0.0f}, 0.5f);
  Enemy({-3.0f, 0.0f}, 0.5f);
  Step();
  engine::Ref<BaseCharacterBehaviour> out;
  EXPECT_EQ(Select({0, 0, 0}, 6, out), 4);  // two owners at exactly one distance

  // The same owner with two colliders at one distance is no tie.
  engine::GameObject& second = engine::CreateObject("Second", &a.transform());
  engine::SetLayer(second, engine::LayerMask::NameToLayer("EnemyBody"));
  auto& c2 = engine::AddComponentTo<engine::CircleCollider2D>(second);
  c2.SetRadius(0.5f);
  c2.SetIsTrigger(true);
  auto& body2 = engine::AddComponentTo<CollisionTriggerBody>(second);
  body2.characterType = Enum_CharacterType::Enemy;
  body2.ownerCharacter = &a;
  Step();
  EXPECT_EQ(Select({3, 3, 0}, 4, out), 0);
  EXPECT_EQ(out.Get(), &a);

  // An ambiguous candidate (surface right at R) farther than a clear one does not matter;
  // a nearer one hands the choice to the physics query.
  auto& clear = Enemy({30.0f, 0.0f}, 3.0f);
  Enemy({30.0f, 5.0f}, 0.5f);
  Step();
  EXPECT_EQ(Select({30, -2.5f, 0}, 7.0f + 0.0005f, out), 0);  // small one's surface at 7, centre 7.5 away
  EXPECT_EQ(out.Get(), &clear);
  EXPECT_EQ(Select({30, 3.5f, 0}, 1.0f + 0.0005f, out), 3);  // small one's centre 1.5 away, big one's 3.5

  // Two queries in one physics step with one mask share a build; a death marks it dirty.
  const auto builds = HomingCandidateCache::buildCount;
  Select({0, 0, 0}, 1, out);
  Select({5, 5, 0}, 1, out);
  EXPECT_EQ(HomingCandidateCache::buildCount, builds);
  clear.Die(true);
  Select({0, 0, 0}, 1, out);
  EXPECT_EQ(HomingCandidateCache::buildCount, builds + 1);
}

TEST_F(TargetTest, RangeFinderPicksTheNearestSurface) {
  engine::GameObject& weapon = engine::CreateObject("Weapon");
  auto& finder = engine::AddComponentTo<RealDistanceChecker>(weapon);
  finder.SetLayer("PlayerAttack");
  finder.SetCheckLayer("EnemyBody");
  finder.SetCheckDistance(0.0f);
  EXPECT_EQ(engine::FindComponent<engine::CircleCollider2D>(weapon),
            nullptr);  // no circle until a real radius
  finder.SetCheckDistance(6.0f);
  auto& large = Enemy({4.0f, 0.0f}, 3.0f);
  auto& small = Enemy({0.0f, 1.6f}, 0.1f);
  Step();
  EXPECT_EQ(finder.GetClosestObject(), &large.gameObject());  // its edge is 1 away, the small one's 1.5

  // A disabled body is skipped and dropped; stale entries stay in the raw list until pruned.
  large.GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(finder.GetClosestObjects().size(), 2u);
  EXPECT_EQ(finder.GetClosestObject(), &small.gameObject());
  EXPECT_EQ(finder.checkList.size(), 1u);

  // A second finder on the same object keeps its own circle and reach.
  auto& wide = engine::AddComponentTo<RealDistanceChecker>(weapon);
  wide.SetCheckLayer("EnemyBody");
  wide.SetCheckDistance(30.0f);
  auto& far = Enemy({0.0f, 20.0f}, 0.5f);
  Step();
  EXPECT_FLOAT_EQ(finder.circleCollider().radius(), 6.0f);
  ASSERT_EQ(wide.checkList.size(), 2u);
  EXPECT_EQ(finder.checkList.size(), 1u);
  (void)far;

  // An unknown layer name watches nothing.
  wide.SetCheckLayer("NoSuchLayer");
  EXPECT_EQ(wide.checkLayer, 0u);
  const std::array<std::string_view, 1> empty = {""};
  wide.SetCheckLayers(empty);
  EXPECT_EQ(wide.checkLayer, 0u);
}
