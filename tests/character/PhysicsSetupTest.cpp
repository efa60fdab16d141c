// The player's physics set-up for the pickup magnet.
#include "engine/physics/Rigidbody2D.h"
#include "game/Character/ItemMagnetComponent.h"
#include "game/Character/PhysicsOptimizationHelper.h"
#include "tests/character/CharacterFixture.h"

namespace {

using PhysicsSetupTest = CharacterFixture;

// The set-up runs while the component is being added: no frame passes between adding the helper
// and the checks. The order of the lines above that call therefore matters, and the magnet and the
// existing child must already be on the player.
TEST_F(PhysicsSetupTest, WakingBuildsTheBodyAndTheMagnetTriggers) {
  engine::GameObject& player = engine::CreateObject("Player");
  auto& magnet = engine::AddComponentTo<ItemMagnetComponent>(player);
  // An existing child is reused, not doubled.
  engine::CreateObject(PhysicsOptimizationHelper::kCollectionChild2D, &engine::TransformOf(player));
  // Capturing starts before the helper is added, because its log line is written during that call.
  engine::LogCapture log;
  engine::AddComponentTo<PhysicsOptimizationHelper>(player);
  auto* body = engine::FindComponent<engine::Rigidbody2D>(player);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->gravityScale(), 0.0f);
  // The asserts stop the test here, since the lines below read through both trigger handles.
  ASSERT_NE(magnet.detectionTrigger2D.Get(), nullptr);
  ASSERT_NE(magnet.collectionTrigger2D.Get(), nullptr);
  EXPECT_EQ(magnet.detectionTrigger2D->radius(), 5.0f);
  EXPECT_TRUE(magnet.detectionTrigger2D->isTrigger());
  EXPECT_EQ(magnet.collectionTrigger2D->radius(), 1.0f);
  EXPECT_EQ(magnet.detectionTrigger2D->name(), PhysicsOptimizationHelper::kDetectionChild2D);
  // One child was made by hand and one by the helper. A second collection child would make this 3.
  EXPECT_EQ(engine::TransformOf(player).children().size(), 2u);
  EXPECT_EQ(log.Count(engine::LogType::Info, "Physics 2D 설정이 완료되었습니다!"), 1);
}

TEST_F(PhysicsSetupTest, WithoutAMagnetNothingIsBuilt) {
  engine::GameObject& other = engine::CreateObject("NotThePlayer");
  engine::LogCapture log;
  // With no magnet on the object the helper leaves it as it was, with neither body nor children,
  // and reports that once as a warning.
  engine::AddComponentTo<PhysicsOptimizationHelper>(other);
  EXPECT_EQ(engine::FindComponent<engine::Rigidbody2D>(other), nullptr);
  EXPECT_TRUE(engine::TransformOf(other).children().empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "ItemMagnetComponent를 찾을 수 없습니다"), 1);
}

}  // namespace
