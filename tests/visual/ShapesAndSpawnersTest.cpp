// Rings (on a renderer and on a UI image), cracks with their noise in the property block,
// outlines, dashed circles, decorative projectiles and periodic spawners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/rendering/RingMesh.h"
#include "engine/ui/rendering/VertexHelper.h"
#include "game/Visual/CrackEffectController.h"
#include "game/Visual/ExpandingRingEffect.h"
#include "game/Visual/MaterialOutlineController.h"
#include "game/Visual/PeriodicEffectSpawner.h"
#include "game/Visual/RandomProjectile.h"
#include "game/Visual/RingRenderer.h"
#include "game/Visual/RotatingDashedCircle.h"

using engine::Vector3;

namespace {

// Runs shape effects and spawners for a counted number of frames and compares the values they
// leave in materials, transforms and child lists with hand-worked results. Most waits are given in
// frames, with a few extra or a tolerance where summed frame times may reach a limit one frame
// late. The fixture registers a bare template that only names its root "Dash"; the dashed circle,
// the exploding projectile and the spawner all instantiate it. Effects that may destroy their
// object are watched through an engine::Ref.
struct ShapesTest : ::testing::Test {
  engine::Engine engine;  // 60 frames per second
  engine::Ref<engine::GameObject> dash;
  ShapesTest() {
    // Registration has to come before LoadTemplate, which asks for the template by the same path.
    engine::ContentRegistry::RegisterTemplate(
        "Assets/Content/Tests/VisualDash.prefab",
        [](engine::GameObject& root) { engine::SetName(root, "Dash"); });
    dash = engine.assets().LoadTemplate("Assets/Content/Tests/VisualDash.prefab");
  }
  // The registry is static and outlives the fixture's engine, so the template would otherwise
  // still be registered in the next test.
  ~ShapesTest() override { engine::ContentRegistry::Clear(); }
};

TEST_F(ShapesTest, ARingGrowsToItsMultiplierAndGoesWhenDone) {
  for (const bool destroyOnEnd : {true, false}) {
    auto& g = engine::CreateObject("Ring");
    auto& ring = engine::AddComponentTo<RingRenderer>(g);
    auto& effect = engine::AddComponentTo<REZAL::ExpandingRingEffect3D>(g);
    effect.destroyOnEnd = destroyOnEnd;
    const engine::Ref<engine::GameObject> object(&g);
    engine.RunFrames(30);
    // Half of the one-second run gives half of the final radius 5. One frame adds about 0.083, so
    // the tolerance of 0.1 allows for a single frame of difference.
    EXPECT_NEAR(ring.MaterialFloat("_Radius"), 2.5f, 0.1f);
    EXPECT_FLOAT_EQ(ring.MaterialFloat("_Thickness"), 0.1f);
    engine.RunFrames(32);  // t reaches 1 at 1 s (frame 60 or 61 with float sums)
    EXPECT_EQ(static_cast<bool>(object), !destroyOnEnd);
    if (object) {
      // At 62 frames unclamped progress would give about 5.17; exactly 5 shows that progress stops
      // at 1. The kept ring holds this last state.
      EXPECT_FLOAT_EQ(ring.MaterialFloat("_Radius"), 5.0f);
      engine::Destroy(&g);
      engine.Frame();
    }
  }
}

TEST_F(ShapesTest, AZeroDurationRingEndsAtOnceWithoutDividingByZero) {
  for (const float duration : {0.0f, -1.0f}) {
    // Dividing would give infinity for 0 and -0.5 for -1, and a negative progress would never
    // reach the end. Both durations count as already finished instead.
    EXPECT_FLOAT_EQ(REZAL::RingProgress(0.5f, duration), 1.0f);
    auto& g = engine::CreateObject("Ring");
    auto& ring = engine::AddComponentTo<RingRenderer>(g);
    auto& effect = engine::AddComponentTo<REZAL::ExpandingRingEffect3D>(g);
    effect.duration = duration;
    effect.destroyOnEnd = false;
    engine.Frame();
    EXPECT_FLOAT_EQ(ring.MaterialFloat("_Radius"), 5.0f);
    // A NaN progress would also pass through the colour lookup, so alpha is checked along with the
    // radius.
    EXPECT_TRUE(std::isfinite(ring.MaterialColor("_Color").a));
  }
}

TEST_F(ShapesTest, ACrackReachesHalfwayAtHalfTimeAndExactlyOneAtTheEnd) {
  auto& g = engine::CreateObject("Block");
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(g);
  auto& crack = engine::AddComponentTo<REZAL::CrackEffectController>(g);
  crack.StartCrackEffect();
  engine.RunFrames(60);
  // 60 frames are half of the two-second run. Each frame adds about 0.008, so the tolerance covers
  // roughly two frames.
  EXPECT_NEAR(sprite.MaterialFloat("_CrackAmount"), 0.5f, 0.02f);
  engine.RunFrames(70);
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_CrackAmount"), 1.0f);
  // The reset writes 0 at once; no frame runs before the check.
  crack.ResetEffect();
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_CrackAmount"), 0.0f);
}

TEST_F(ShapesTest, TheCrackNoiseGoesInThePropertyBlockAndLeavesTheSharedMaterialShared) {
  auto shared = std::make_shared<engine::Material>("Crack");
  auto noise = std::make_shared<engine::Sprite>();
  noise->name = "Assets/Content/Art/Noise";
  auto& g = engine::CreateObject("Block");
  // Kept inactive until the noise sprite is assigned, because the controller puts the texture in
  // the block on activation. The first check below runs before any frame.
  engine::SetActive(g, false);
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(g);
  sprite.SetSharedMaterial(shared);
  auto& crack = engine::AddComponentTo<REZAL::CrackEffectController>(g);
  crack.noiseTexture = noise;
  engine::SetActive(g, true);
  EXPECT_EQ(sprite.MaterialTexture("_NoiseTex"), "Assets/Content/Art/Noise");
  EXPECT_EQ(sprite.sharedMaterial(), shared);
  EXPECT_FALSE(shared->HasTexture("_NoiseTex"));
  // The noise was written before the effect started, so each later write of the crack amount has
  // to add to the block's contents and not replace them.
  crack.StartCrackEffect();
  engine.RunFrames(3);
  EXPECT_GT(sprite.MaterialFloat("_CrackAmount"), 0.0f);
  EXPECT_EQ(sprite.MaterialTexture("_NoiseTex"), "Assets/Content/Art/Noise");  // kept beside the amount
}

TEST_F(ShapesTest, AUIRingGrowsOnItsImageAndDrawsItsBandInTheRect) {
  auto& g = engine::CreateUIObject("UIRing");
  engine::RectTransformOf(g)->SetSizeDelta(engine::Vector2(200, 100));
  auto& image = engine::AddComponentTo<engine::Image>(g);
  image.SetColor(engine::Color(1, 1, 1, 0.5f));
  auto shared = std::make_shared<engine::Material>("Ring");
  // The material must be on the image before the effect is added, since the effect takes its
  // private copy at that moment.
  image.SetMaterial(shared);
  auto& effect = engine::AddComponentTo<REZAL::ExpandingRingEffect>(g);
  effect.radiusMultiplier = 1.0f;
  effect.thickness = 0.2f;
  // The colour is the same at both ends of the gradient, so the vertex colours below do not depend
  // on how far the ring has progressed.
  const engine::GradientColorKey cyan[] = {{engine::Color(0, 1, 1, 1), 0.0f}, {engine::Color(0, 1, 1, 1), 1.0f}};
  const engine::GradientAlphaKey opaque[] = {{1.0f, 0.0f}, {1.0f, 1.0f}};
  effect.colorOverLifetime.SetKeys(cyan, opaque);
  effect.destroyOnEnd = false;
  EXPECT_NE(image.material(), shared);  // its own copy
  engine.RunFrames(30);
  // Read back and reused for the mesh checks, so they follow the actual radius and not an ideal
  // 0.5.
  const float radius = image.material()->GetFloat("_Radius");
  EXPECT_NEAR(radius, 0.5f, 0.02f);
  EXPECT_FALSE(shared->HasFloat("_Radius"));

  engine::VertexHelper vh;
  ASSERT_TRUE(engine::PopulateRingMesh(image, vh));
  // Half the shorter side (50) is one unit: the band runs from (r - 0.1) x 50 to (r + 0.1) x 50
  // around the centre in the ring's colour times the image's; the halo fades to nothing.
  float bandMin = 1e9f, bandMax = 0, reach = 0;
  for (const auto& v : vh.vertices()) {
    const float d = std::hypot(v.position.x, v.position.y);
    reach = std::max(reach, d);
    // The ring's alpha 1 times the image's 0.5 gives 127.5, rounded to 128. This value picks out
    // the band's vertices; those on the fading outer edge have a lower alpha and count only
    // towards the reach.
    if (v.color.a == 128) {
      EXPECT_EQ(v.color.g, 255);
      EXPECT_EQ(v.color.r, 0);
      bandMin = std::min(bandMin, d);
      bandMax = std::max(bandMax, d);
    }
  }
  // With r = 0.5 and half the thickness, 0.1, the band runs from 20 to 30 and the halo goes 20
  // further, to 50.
  EXPECT_NEAR(bandMin, (radius - 0.1f) * 50, 0.01f);
  EXPECT_NEAR(bandMax, (radius + 0.1f) * 50, 0.01f);
  EXPECT_NEAR(reach, (radius + 0.1f) * 50 + 20, 0.01f);
  EXPECT_FALSE(vh.indices().empty());
  // A plain image is no ring.
  auto& plain = engine::AddComponentTo<engine::Image>(engine::CreateUIObject("Plain"));
  EXPECT_FALSE(engine::PopulateRingMesh(plain, vh));
}

TEST_F(ShapesTest, TheOutlineKeepsItsWorldWidthAndSkipsAZeroScale) {
  auto& g = engine::CreateObject("Outlined");
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(g);
  engine::AddComponentTo<REZAL::MaterialOutlineController>(g);
  engine::TransformOf(g).SetLocalScale({2, 2, 1});
  engine.Frame();
  // The width is divided by the scale: 0.005 at scale 2 comes to 0.01 in the world.
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_OutlineWidth"), 0.005f);
  engine::TransformOf(g).SetLocalScale({0, 1, 1});
  engine.Frame();
  // Dividing by a scale of 0 has no usable result, so the last good width stays.
  EXPECT_FLOAT_EQ(sprite.MaterialFloat("_OutlineWidth"), 0.005f);
}

TEST_F(ShapesTest, DashesSitAroundTheCircleTangentAndScaledAgainstTheirParent) {
  auto& parent = engine::CreateObject("Holder");
  engine::TransformOf(parent).SetLocalScale({2, 2, 2});
  auto& g = engine::CreateObject("Circle", &engine::TransformOf(parent));
  // Added before the circle so that the circle finds a foreign child when it builds its dashes.
  engine::CreateObject("Stray", &engine::TransformOf(g));
  auto& circle = engine::AddComponentTo<REZAL::RotatingDashedCircle>(g);
  circle.dashTemplate = dash;
  // Without rotation the dashes stay at their starting angles and can be compared with fixed
  // positions.
  circle.rotationSpeed = 0.0f;
  engine.Frame();
  ASSERT_EQ(engine::TransformOf(g).childCount(), 4);  // the stray child went
  for (int i = 0; i < 4; ++i) {
    const engine::Transform* d = engine::TransformOf(g).GetChild(i);
    EXPECT_EQ(d->name(), "Dash");
    const float a = 90.0f * static_cast<float>(i) * 0.01745329252f;
    EXPECT_NEAR(d->localPosition().x, std::cos(a) * 1.3f, 1e-5f);
    EXPECT_NEAR(d->localPosition().y, std::sin(a) * 1.3f, 1e-5f);
    // A dash is turned 90 degrees back from its angle on the circle, which makes it tangent. Dash
    // 0 may read as 270; adding 90 gives 360, and fmod brings that to 0.
    EXPECT_NEAR(std::fmod(d->localRotation().eulerAngles().z + 90.0f, 360.0f), 90.0f * static_cast<float>(i),
                1e-3f);
    // The parent's scale of 2 halves y from 0.1 to 0.05 and z from 1 to 0.5. The expected x is 0.5
    // under this parent scale and under the later one of 1.
    EXPECT_EQ(d->localScale(), Vector3(0.5f, 0.05f, 0.5f));
  }
  // A parent scale of 0 gives 0 rather than a division by zero.
  engine::TransformOf(parent).SetLocalScale({1, 0, 1});
  engine.RunFrames(2);
  EXPECT_EQ(engine::TransformOf(g).GetChild(0)->localScale(), Vector3(0.5f, 0.0f, 1.0f));
  // Dashes follow a changed parent scale without extra ones piling up.
  EXPECT_EQ(engine::TransformOf(g).childCount(), 4);
}

TEST_F(ShapesTest, AProjectileSlowsInTenthsAndStopsSpinningWithIt) {
  auto& g = engine::CreateObject("Shard");
  auto& p = engine::AddComponentTo<REZAL::RandomProjectile>(g);
  // Speed 10 drops by 0.5 and spin 180 by 9 every tenth of a second, so both reach 0 after 20
  // steps, at 2 s.
  p.Initialize({1, 0, 0}, 10.0f, 0.5f, 0.0f, 180.0f, 9.0f);
  EXPECT_FLOAT_EQ(p.lifetime, 10.0f);  // no lifetime given: autoDestroyTime
  engine.RunFrames(60);                // half way: 10 of the 20 steps
  // After 10 steps the speed is 10 - 10 x 0.5 = 5 and the spin 180 - 10 x 9 = 90. The tolerances
  // allow one step more or less.
  EXPECT_NEAR(p.GetCurrentSpeed(), 5.0f, 0.5f + 1e-3f);
  EXPECT_NEAR(p.GetCurrentRotationSpeed(), 90.0f, 9.0f + 1e-3f);
  engine.RunFrames(64);
  EXPECT_FLOAT_EQ(p.GetCurrentSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(p.GetCurrentRotationSpeed(), 0.0f);
  // The distance is the sum of the stepped speeds: (10 + 9.5 + ... + 0.5) x 0.1 = 10.5, slightly
  // more than the 10 of a smooth slowdown.
  EXPECT_NEAR(engine::TransformOf(g).position().x, 10.5f, 0.3f);
  // A direction of almost no length becomes zero instead of being stretched to a unit vector.
  p.SetDirection({0, 0, 0.000001f});
  EXPECT_EQ(p.GetDirection(), Vector3(0, 0, 0));
}

TEST_F(ShapesTest, ABlinkingProjectileSpeedsUpItsBlinksAndExplodesAtTheEnd) {
  auto& g = engine::CreateObject("Shard");
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(g);
  sprite.SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  auto& p = engine::AddComponentTo<REZAL::RandomProjectile>(g);
  p.enableBlinkEffect = true;
  p.explosionEffectTemplate = dash;
  const engine::Ref<engine::GameObject> object(&g);
  p.Initialize({1, 0, 0}, 0.0f, 0.0f, 5.0f);
  engine.RunFrames(60);
  const int early = p.blinkCount();
  EXPECT_GE(early, 1);
  EXPECT_LE(early, 3);  // 0.5 s apart at first
  engine.RunFrames(180);
  // Blinks that stayed 0.5 s apart would give about 6 in these 3 s, just three times the 2
  // expected in the first second. Exceeding that requires a shorter interval.
  EXPECT_GT(p.blinkCount() - early, 3 * early);  // about 0.1 s apart near the end
  EXPECT_FLOAT_EQ(sprite.color().a, 0.5f);       // pulses never touch alpha
  // Brings the total to 302 frames, just past the lifetime of 5 s.
  engine.RunFrames(62);
  EXPECT_FALSE(object);  // exploded without a sound: gone at once
}

TEST_F(ShapesTest, ASpawnerMakesItsTemplateOncePerIntervalAsItsChild) {
  auto& g = engine::CreateObject("Spawner");
  auto& spawner = engine::AddComponentTo<REZAL::PeriodicEffectSpawner>(g);
  spawner.templateToSpawn = dash;
  // The first copy appears after a full interval of one second, not at the start. The 61st frame
  // allows for summed frame times that fall just short of 1 s at frame 60.
  engine.RunFrames(61);
  EXPECT_EQ(engine::TransformOf(g).childCount(), 1);
  engine.RunFrames(60);
  EXPECT_EQ(engine::TransformOf(g).childCount(), 2);

  engine::LogCapture log;
  auto& empty = engine::AddComponentTo<REZAL::PeriodicEffectSpawner>(engine::CreateObject("Empty"));
  engine.Frame();
  // A spawner without a template logs an error and switches itself off in its first frame, but its
  // component stays on the object.
  EXPECT_FALSE(empty.enabled());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no template to spawn"));
}

}  // namespace
