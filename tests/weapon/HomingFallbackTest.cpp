// A homing shot whose candidate cache cannot decide (two owners at exactly one distance)
// takes the physics query instead and still locks onto a target and hits it.
#include <gtest/gtest.h>

#include "game/Function/CombatAssets.h"
#include "tests/weapon/SceneFixture.h"

using namespace weapontest;

TEST_F(SceneTest, HomingTieFallsBackToThePhysicsQueryAndStillHits) {
  auto& left = Enemy({-3.0f, 0.0f}, 0.3f);
  auto& right = Enemy({3.0f, 0.0f}, 0.3f);
  Frames(1);  // the bodies are in the world before the cache is asked
  HomingCandidateCache::CharacterSet none;
  engine::Ref<BaseCharacterBehaviour> chosen;
  const int layer = engine::LayerMask::NameToLayer("EnemyBody");
  const auto mask = static_cast<std::int32_t>(engine::LayerMask::Bit(layer));
  EXPECT_EQ(
      HomingCandidateCache::TrySelect({0, 0, 0}, 6.0f, mask,
                                      engine::ContactFilter2D::Layers(static_cast<std::uint32_t>(mask), true),
                                      none, nullptr, chosen),
      static_cast<int>(HomingCandidateCache::Fallback::Tie));

  ProjectileBase* shot = Shot({{310, 1.0}, {340, 1.0}, {570, 20.0}, {540, 6.0}});
  shot->Owner = player;
  Frames(5);  // the first search after the search interval
  BaseCharacterBehaviour* locked = shot->target.Get();
  ASSERT_TRUE(locked == &left || locked == &right);
  Frames(60);
  EXPECT_EQ(Hits(left, 14) + Hits(right, 14), 1);
}
