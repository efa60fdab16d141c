// Rings, cracks, outlines, dashed circles, decorative projectiles and periodic spawners.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Visual/CrackEffectController.h"
#include "game/Visual/ExpandingRingEffect.h"
#include "game/Visual/MaterialOutlineController.h"
#include "game/Visual/PeriodicEffectSpawner.h"
#include "game/Visual/RandomProjectile.h"
#include "game/Visual/RingRenderer.h"
#include "game/Visual/RotatingDashedCircle.h"

using engine::Vector3;

namespace {

struct ShapesTest : ::testing::Test {
  engine::Engine engine;  // 60 frames per second
  engine::Ref<engine::GameObject> dash;
  ShapesTest() {
    engine::ContentRegistry::RegisterTemplate("Assets/Content/Tests/VisualDash.prefab",
                                              [](engine::GameObject& root) { root.SetName("Dash"); });
    dash = engine.assets().LoadTemplate("Assets/Content/Tests/VisualDash.prefab");
  }
  ~ShapesTest() override { engine::ContentRegistry::Clear(); }
};

TEST_F(ShapesTest, ARingGrowsToItsMultiplierAndGoesWhenDone) {
  for (const bool destroyOnEnd : {true, false}) {
    auto& g = engine::GameObject::Create("Ring");
    auto& ring = g.AddComponent<RingRenderer>();
    auto& effect = g.AddComponent<REZAL::ExpandingRingEffect3D>();
    effect.destroyOnEnd = destroyOnEnd;
    const engine::Ref<engine::GameObject> object(&g);
    engine.RunFrames(30);
    EXPECT_NEAR(ring.MaterialFloat("_Radius"), 2.5f, 0.1f);
    EXPECT_FLOAT_EQ(ring.MaterialFloat("_Thickness"), 0.1f);
    engine.RunFrames(32);  // t reaches 1 at 1 s (frame 60 or 61 with float sums)
    EXPECT_EQ(static_cast<bool>(object), !destroyOnEnd);
    if (object) {
      EXPECT_FLOAT_EQ(ring.MaterialFloat("_Radius"), 5.0f);
      engine::Destroy(&g);
      engine.Frame();
    }
  }
}

TEST_F(ShapesTest, AZeroDurationRingEndsAtOnceWithoutDividingByZero) {
  for (const float duration : {0.0f, -1.0f}) {
    EXPECT_FLOAT_EQ(REZAL::RingProgress(0.5f, duration), 1.0f);
    auto& g = engine::GameObject::Create("Ring");
    auto& ring = g.AddComponent<RingRenderer>();
    auto& effect = g.AddComponent<REZAL::ExpandingRingEffect3D>();
    effect.duration = duration;
    effect.destroyOnEnd = false;
    engine.Frame();
    EXPECT_FLOAT_EQ(ring.MaterialFloat("_Radius"), 5.0f);
    EXPECT_TRUE(std::isfinite(ring.MaterialColor("_Color").a));
  }
}

TEST_F(ShapesTest, ACrackReachesHalfwayAtHalfTimeAndExactlyOneAtTheEnd) {
  auto& g = engine::GameObject::Create("Block");
  auto& sprite = g.AddComponent<engine::SpriteRenderer>();
  auto& crack = g.AddComponent<REZAL::CrackEffectController>();
  crack.StartCrackEffect();
  engine.RunFrames(60);
  EXPECT_NEAR(sprite.MaterialFloat("_CrackAmount"), 0.5f, 0.02f);
  engine.RunFrames(70);
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_CrackAmount"), 1.0f);
  crack.ResetEffect();
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_CrackAmount"), 0.0f);
}

TEST_F(ShapesTest, TheOutlineKeepsItsWorldWidthAndSkipsAZeroScale) {
  auto& g = engine::GameObject::Create("Outlined");
  auto& sprite = g.AddComponent<engine::SpriteRenderer>();
  g.AddComponent<REZAL::MaterialOutlineController>();
  g.transform().SetLocalScale({2, 2, 1});
  engine.Frame();
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_OutlineWidth"), 0.005f);
  g.transform().SetLocalScale({0, 1, 1});
  engine.Frame();
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_OutlineWidth"), 0.005f);
}

TEST_F(ShapesTest, DashesSitAroundTheCircleTangentAndScaledAgainstTheirParent) {
  auto& parent = engine::GameObject::Create("Holder");
  parent.transform().SetLocalScale({2, 2, 2});
  auto& g = engine::GameObject::Create("Circle", &parent.transform());
  engine::GameObject::Create("Stray", &g.transform());
  auto& circle = g.AddComponent<REZAL::RotatingDashedCircle>();
  circle.dashTemplate = dash;
  circle.rotationSpeed = 0.0f;
  engine.Frame();
  ASSERT_EQ(g.transform().childCount(), 4);  // the stray child went
  for (int i = 0; i < 4; ++i) {
    const engine::Transform* d = g.transform().GetChild(i);
    EXPECT_EQ(d->gameObject().name(), "Dash");
    const float a = 90.0f * static_cast<float>(i) * 0.01745329252f;
    EXPECT_NEAR(d->localPosition().x, std::cos(a) * 1.3f, 1e-5f);
    EXPECT_NEAR(d->localPosition().y, std::sin(a) * 1.3f, 1e-5f);
    EXPECT_NEAR(std::fmod(d->localRotation().eulerAngles().z + 90.0f, 360.0f), 90.0f * static_cast<float>(i),
                1e-3f);
    EXPECT_EQ(d->localScale(), Vector3(0.5f, 0.05f, 0.5f));
  }
  // A parent scale of 0 gives 0 rather than a division by zero.
  parent.transform().SetLocalScale({1, 0, 1});
  engine.RunFrames(2);
  EXPECT_EQ(g.transform().GetChild(0)->localScale(), Vector3(0.5f, 0.0f, 1.0f));
  EXPECT_EQ(g.transform().childCount(), 4);
}

TEST_F(ShapesTest, AProjectileSlowsInTenthsAndStopsSpinningWithIt) {
  auto& g = engine::GameObject::Create("Shard");
  auto& p = g.AddComponent<REZAL::RandomProjectile>();
  p.Initialize({1, 0, 0}, 10.0f, 0.5f, 0.0f, 180.0f, 9.0f);
  EXPECT_FLOAT_EQ(p.lifetime, 10.0f);  // no lifetime given: autoDestroyTime
  engine.RunFrames(60);                // half way: 10 of the 20 steps
  EXPECT_NEAR(p.GetCurrentSpeed(), 5.0f, 0.5f + 1e-3f);
  EXPECT_NEAR(p.GetCurrentRotationSpeed(), 90.0f, 9.0f + 1e-3f);
  engine.RunFrames(64);
  EXPECT_FLOAT_EQ(p.GetCurrentSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(p.GetCurrentRotationSpeed(), 0.0f);
  EXPECT_NEAR(g.transform().position().x, 10.5f, 0.3f);
  p.SetDirection({0, 0, 0.000001f});
  EXPECT_EQ(p.GetDirection(), Vector3(0, 0, 0));
}

TEST_F(ShapesTest, ABlinkingProjectileSpeedsUpItsBlinksAndExplodesAtTheEnd) {
  auto& g = engine::GameObject::Create("Shard");
  auto& sprite = g.AddComponent<engine::SpriteRenderer>();
  sprite.SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  auto& p = g.AddComponent<REZAL::RandomProjectile>();
  p.enableBlinkEffect = true;
  p.explosionEffectTemplate = dash;
  const engine::Ref<engine::GameObject> object(&g);
  p.Initialize({1, 0, 0}, 0.0f, 0.0f, 5.0f);
  engine.RunFrames(60);
  const int early = p.blinkCount();
  EXPECT_GE(early, 1);
  EXPECT_LE(early, 3);  // 0.5 s apart at first
  engine.RunFrames(180);
  EXPECT_GT(p.blinkCount() - early, 3 * early);  // about 0.1 s apart near the end
  EXPECT_FLOAT_EQ(sprite.color().a, 0.5f);       // pulses never touch alpha
  engine.RunFrames(62);
  EXPECT_FALSE(object);  // exploded without a sound: gone at once
}

TEST_F(ShapesTest, ASpawnerMakesItsTemplateOncePerIntervalAsItsChild) {
  auto& g = engine::GameObject::Create("Spawner");
  auto& spawner = g.AddComponent<REZAL::PeriodicEffectSpawner>();
  spawner.templateToSpawn = dash;
  engine.RunFrames(61);
  EXPECT_EQ(g.transform().childCount(), 1);
  engine.RunFrames(60);
  EXPECT_EQ(g.transform().childCount(), 2);

  engine::LogCapture log;
  auto& empty = engine::GameObject::Create("Empty").AddComponent<REZAL::PeriodicEffectSpawner>();
  engine.Frame();
  EXPECT_FALSE(empty.enabled());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no template to spawn"));
}

}  // namespace
