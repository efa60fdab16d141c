// The aimed weapon's range and the shots' pierce, lifetime and homing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/platform/Log.h"
#include "game/Rezal/Weapons/Projectile.h"
#include "game/Rezal/Weapons/Projectile_hommingtest.h"
#include "game/Rezal/Weapons/Weapon.h"
#include "tests/rezal/RezalTestKit.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using rezaltest::Dummy;
using rezaltest::MakeEnemy;

struct Shots : ::testing::Test {
  engine::Engine engine;

  template <class T>
  static T& Shot(Vector3 at, float zDegrees) {
    // The angle decides the flight, since shots travel along their local up axis: 0 degrees flies
    // toward +y and -90 toward +x.
    GameObject& g = engine::CreateObject("Shot");
    engine::TransformOf(g).SetPositionAndRotation(at, engine::Quaternion::Euler(0, 0, zDegrees));
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    c.SetRadius(0.1f);
    c.SetIsTrigger(true);
    return engine::AddComponentTo<T>(g);
  }
};

TEST_F(Shots, AnEnemyExactlyAtTheRangeIsTakenAndOneJustBeyondIsLost) {
  // Capturing starts before the weapon exists, so messages from its first frame are included.
  engine::LogCapture log;
  auto& weapon = engine::AddComponentTo<Rezal::Weapon>(engine::CreateObject("Weapon"));
  Dummy& enemy = MakeEnemy({5, 0, 0});
  engine.Frame();
  ASSERT_NE(weapon.currentTarget.Get(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "[Weapon] 새로운 타겟 지정: Enemy"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Weapon]")) << "no projectile template: a warning, no shot";
  EXPECT_EQ(weapon.shotsFired(), 0);
  // The enemy's circle of radius 0.3 still reaches inside the range of 5 here, so losing it shows
  // that the range is measured to the enemy's position and not to its edge.
  enemy.transform().SetPosition({5.01f, 0, 0});
  engine.Frame();
  EXPECT_EQ(weapon.currentTarget.Get(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Info, "[Weapon] 타겟을 잃었습니다. (범위 밖 또는 적 없음)"), 1);
  engine.Frame();
  EXPECT_EQ(log.Count(engine::LogType::Info, "타겟을 잃었습니다"), 1) << "said once, when the target goes";
}

TEST_F(Shots, TheWeaponFiresAtItsRateAimingTheShotsUpAxisAtTheTarget) {
  engine::ContentRegistry::RegisterTemplate("Test/Rezal/AimedShot", [](GameObject& root) {
    engine::AddComponentTo<Rezal::Projectile>(root).useHoming = false;
  });
  auto& weapon = engine::AddComponentTo<Rezal::Weapon>(engine::CreateObject("Weapon"));
  weapon.projectilePrefab = engine.assets().LoadTemplate("Test/Rezal/AimedShot");
  // Straight below the weapon, so a correctly aimed shot has its local up axis turned to (0, -1,
  // 0).
  MakeEnemy({0, -3, 0});
  engine.RunFrames(60);
  EXPECT_EQ(weapon.shotsFired(), 2) << "two shots a second";
  auto shots = engine::FindObjectsByType<Rezal::Projectile>();
  ASSERT_FALSE(shots.empty());
  // Rotating the unit up vector gives the flight direction; with homing off, the rotation is still
  // the one set at firing.
  const Vector3 up = shots.front()->transform().rotation() * Vector3::up;
  EXPECT_NEAR(up.y, -1.0f, 1e-4f);
}

TEST_F(Shots, PierceTwoDamagesThreeEnemiesAndIsGoneOnTheThirdHit) {
  std::vector<Dummy*> row;
  for (int i = 1; i <= 4; ++i) row.push_back(&MakeEnemy({static_cast<float>(i), 0, 0}));
  auto& shot = Shot<Rezal::Projectile>({0, 0, 0}, -90.0f);  // local up along +x
  shot.useHoming = false;
  // Pierce counts the enemies passed through, so 2 allows three hits: two passes and the one that
  // ends the shot.
  shot.pierceCount = 2;
  engine::Ref<GameObject> handle(&shot.gameObject());
  // At 1/6 unit a frame, 40 frames would cover 6.7 units, well past the fourth enemy at x = 4. It
  // stays unhurt because the shot is gone, not because it was too far away.
  engine.RunFrames(40);
  // The shot overlaps an enemy for several frames, yet may damage it just once.
  EXPECT_EQ(row[0]->damages.size(), 1u);
  EXPECT_EQ(row[1]->damages.size(), 1u);
  EXPECT_EQ(row[2]->damages.size(), 1u);
  EXPECT_TRUE(row[3]->damages.empty());
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(Shots, AShotGoesWhenItsLifetimeOrRangeRunsOut) {
  struct Case {
    float lifeTime, maxDistance;
    int frames;  // frames until it is gone, give or take one (speed 10: 1/6 unit a frame)
  };
  // One limit is set to 100 so that the other decides: 0.5 s is 30 frames, and 2 units take 12
  // frames with the 13th going beyond.
  for (const Case c : {Case{0.5f, 100.0f, 30}, Case{100.0f, 2.0f, 13}}) {
    // Placed with no enemies in the scene, so a hit cannot end the shot early.
    auto& shot = Shot<Rezal::Projectile>({0, 20, 0}, 0.0f);
    shot.useHoming = false;
    shot.lifeTime = c.lifeTime;
    shot.maxDistance = c.maxDistance;
    engine::Ref<GameObject> handle(&shot.gameObject());
    engine.RunFrames(c.frames - 2);
    EXPECT_NE(handle.Get(), nullptr) << c.lifeTime << " " << c.maxDistance;
    engine.RunFrames(3);
    EXPECT_EQ(handle.Get(), nullptr) << c.lifeTime << " " << c.maxDistance;
  }
}

TEST_F(Shots, TheHomingTestShotLocksOnOnceAndFliesStraightWhenItsTargetGoesInactive) {
  Dummy& first = MakeEnemy({3, 3, 0});
  auto& shot = Shot<Rezal::Projectile_hommingtest>({0, 0, 0}, 0.0f);
  // A shot that does not move keeps a constant bearing to its target, which makes the turn exact.
  // The target is about 4.24 units away, inside the range of 5.
  shot.speed = 0.0f;
  shot.homingRange = 5.0f;
  engine.RunFrames(10);
  ASSERT_TRUE(shot.hasAcquiredTarget);
  EXPECT_EQ(shot.homingTarget.Get(), &first.transform());
  // Turning toward (3, 3) from straight up is capped at 180 deg/s: 10 frames turn 30 degrees.
  EXPECT_NEAR(shot.transform().eulerAngles().z, 330.0f, 0.5f);
  MakeEnemy({0, 1, 0});
  engine.Frame();
  EXPECT_EQ(shot.homingTarget.Get(), &first.transform()) << "a nearer enemy is never looked for";
  engine::SetActive(first.gameObject(), false);
  engine.Frame();
  EXPECT_EQ(shot.homingTarget.Get(), nullptr);
  const float z = shot.transform().eulerAngles().z;
  // The enemy at (0, 1) is still active, so an unchanged angle also shows that no new target is
  // picked up after the first is lost.
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(shot.transform().eulerAngles().z, z);
}

}  // namespace
