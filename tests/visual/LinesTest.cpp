// Bolts, tethers, connectors, link sprites and followers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Texture2D.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Visual/EffectFollower.h"
#include "game/Visual/ElectricLinkController.h"
#include "game/Visual/FlowingLine.h"
#include "game/Visual/LightningBoltVisual.h"
#include "game/Visual/RobustConnector.h"

using engine::Vector3;

namespace {

// Builds small scenes in a real engine, advances them frame by frame and reads the outcome from
// line renderers, materials and transforms. The fixture gives each of its tests a fresh engine and
// a bolt builder that remembers the material handed over, so a test can tell it from the bolt's
// private copy. Objects that remove themselves are watched through an engine::Ref, which turns
// false once the object is gone; plain references to their components must not be used after that.
// The elbow path is a pure calculation and is tested without an engine.
struct LinesTest : ::testing::Test {
  engine::Engine engine;                       // 60 frames per second
  std::shared_ptr<engine::Material> original;  // the template's material of the last bolt

  // A bolt as the template makes it: line renderer with a material holding both properties.
  rezal::LightningBoltVisual& Bolt(bool withMaterial, int frames) {
    // The object stays inactive while it is put together, so the bolt wakes with its material and
    // frames already in place. Its private material copy exists before Initialize is called.
    auto& g = engine::CreateObject("Bolt");
    engine::SetActive(g, false);
    auto& line = engine::AddComponentTo<engine::LineRenderer>(g);
    if (withMaterial) {
      auto m = std::make_shared<engine::Material>("LightningBolt");
      m->SetColor("_Color", engine::Color(1, 1, 1, 1));
      m->SetTexture("_MainTex", "sheet");
      line.SetSharedMaterial(m);
      // Set only when a material is requested; a bolt built without one leaves the previous value
      // here.
      original = m;
    }
    auto& bolt = engine::AddComponentTo<rezal::LightningBoltVisual>(g);
    // All frames share one 400 x 100 sheet. Frame i starts at x = 100 x i, so four frames cover 0
    // to 400 exactly.
    auto texture = std::make_shared<engine::Texture2D>();
    texture->width = 400;
    texture->height = 100;
    for (int i = 0; i < frames; ++i) {
      auto s = std::make_shared<engine::Sprite>();
      s->texture = texture;
      s->rect = engine::Rect(100.0f * static_cast<float>(i), 0, 100, 100);
      bolt.animationSprites.push_back(s);
    }
    engine::SetActive(g, true);
    return bolt;
  }
};

TEST_F(LinesTest, ABoltFadesStepsItsFramesAndGoesAfterItsLifetime) {
  auto& bolt = Bolt(true, 4);
  // Taken before any frame runs, because the bolt destroys its own object and the bolt reference
  // dangles afterwards.
  const engine::Ref<engine::GameObject> object(&bolt.gameObject());
  auto* line = engine::FindComponent<engine::LineRenderer>(*object);
  EXPECT_FALSE(line->enabled());  // hidden until initialised
  const auto shared = original;
  EXPECT_NE(line->sharedMaterial(), shared);
  bolt.Initialize({0, 0, 0}, {3, 1, 0});
  EXPECT_TRUE(line->enabled());
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), Vector3(3, 1, 0));

  // Starts above the bolt's full alpha of 1, so the first comparison passes. After that alpha may
  // hold its value but never rise.
  float lastAlpha = 2.0f;
  int frames = 0;
  // The object is checked before the bolt is touched in each round. The limit of 30 turns a bolt
  // that never goes into a failed expectation instead of an endless loop.
  while (object && frames < 30) {
    const float a = bolt.lineMaterialInstance->GetColor("_Color").a;
    EXPECT_LE(a, lastAlpha);
    lastAlpha = a;
    // floor(elapsed x 10) mod 4: frame 0 during the first 0.1 s, then frame 1.
    if (frames < 5) {
      EXPECT_EQ(bolt.currentFrameIndex(), 0) << frames;
    }
    // After 6 frames 0.1 s have passed and after 10 about 0.167 s; times 10 and rounded down, both
    // give 1. Count 5, right next to the change, is left unchecked.
    if (frames >= 6 && frames < 11) {
      EXPECT_EQ(bolt.currentFrameIndex(), 1) << frames;
    }
    engine.Frame();
    ++frames;
  }
  EXPECT_FALSE(object);
  EXPECT_NEAR(frames, 12, 1);  // 0.2 s at 60 frames per second
  EXPECT_LT(lastAlpha, 0.15f);
  // The fade worked on a private copy.
  EXPECT_FALSE(shared->HasVector("_MainTex_ST"));
  EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 1.0f);
}

// With no frames there is nothing to take the frame index modulo of, and with no material there is
// nothing to fade. The lifetime must still run out in both cases: 14 frames are about 0.23 s, past
// the 0.2 s a bolt lasts.
TEST_F(LinesTest, ABoltWithoutMaterialOrFramesStillDisappears) {
  for (const bool withMaterial : {false, true}) {
    auto& bolt = Bolt(withMaterial, 0);
    const engine::Ref<engine::GameObject> object(&bolt.gameObject());
    bolt.Initialize({0, 0, 0}, {1, 0, 0});
    engine.RunFrames(14);
    EXPECT_FALSE(object) << withMaterial;
  }
}

TEST(RobustConnectorPath, PointCountAndEnds) {
  // Each of the two corners contributes resolution + 1 points, and the two ends add 2. For
  // resolution 3 that is 2 x 4 + 2 = 10; at 0 or below one point per corner remains, giving 4.
  const struct {
    Vector3 start, end;
    float radius;
    int resolution;
    std::size_t count;
  } cases[] = {
      {{0, 0, 0}, {4, 2, 0}, 0.5f, 10, 24},  // the defaults: 2 x 10 + 4
      {{0, 1, 0}, {4, 1, 0}, 0.5f, 10, 24},  // same height: r is 0, still 24 points
      {{4, 2, 1}, {0, 0, 2}, 0.5f, 3, 10},   // leftwards and down
      {{0, 0, 0}, {4, 2, 0}, 0.5f, 0, 4},    // no arc points
      {{0, 0, 0}, {4, 2, 0}, 0.5f, -3, 4},   // a negative resolution adds none
  };
  for (const auto& c : cases) {
    const auto path = RobustConnector::ElbowPath(c.start, c.end, c.radius, c.resolution);
    ASSERT_EQ(path.size(), c.count);
    EXPECT_EQ(path.front(), c.start);
    EXPECT_EQ(path.back(), c.end);
    // A radius of 0 or a resolution of 0 could turn a division into NaN, which the count and the
    // end points alone would not reveal.
    for (const auto& p : path) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
  // The corners are quarter arcs of radius r around their centres.
  const auto path = RobustConnector::ElbowPath({0, 0, 0}, {4, 2, 0}, 0.5f, 10);
  // The vertical part runs at x = 2, halfway between the ends. With r = 0.5 the first corner
  // leaves the start height at x = 1.5 and the second reaches the end height at x = 2.5.
  EXPECT_EQ(path[1], Vector3(1.5f, 0, 0));
  EXPECT_EQ(path[11], Vector3(2.0f, 0.5f, 0));  // end of the first arc, heading up
  EXPECT_EQ(path[12], Vector3(2.0f, 1.5f, 0));
  EXPECT_EQ(path[22], Vector3(2.5f, 2.0f, 0));
  for (int i = 2; i <= 11; ++i)
    EXPECT_NEAR(Vector3::Distance(path[static_cast<std::size_t>(i)], {1.5f, 0.5f, 0}), 0.5f, 1e-4f);
}

// A line blends colour only between its vertices, so a key inside the line needs a vertex of its
// own to show at its true place.
TEST_F(LinesTest, FlowingLineCarriesAVertexAtEveryGradientKey) {
  auto& a = engine::TransformOf(engine::CreateObject("A"));
  auto& b = engine::TransformOf(engine::CreateObject("B"));
  b.SetPosition({4, 0, 0});
  auto& g = engine::CreateObject("Tether");
  auto& line = engine::AddComponentTo<engine::LineRenderer>(g);
  auto& flow = engine::AddComponentTo<rezal::FlowingLine>(g);
  flow.startPoint = &a;
  flow.endPoint = &b;

  line.SetColors(engine::Color::white, engine::Color::white);  // keys at 0 and 1
  engine.Frame();
  EXPECT_EQ(line.positionCount(), 2);

  const engine::GradientColorKey colours[] = {
      {engine::Color::white, 0.0f}, {engine::Color::red, 0.5f}, {engine::Color::white, 1.0f}};
  const engine::GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}};
  engine::Gradient gradient;
  gradient.SetKeys(colours, alphas);
  line.SetColorGradient(gradient);
  engine.Frame();
  ASSERT_EQ(line.positionCount(), 4);
  const float xs[] = {0.0f, 1.0f, 2.0f, 4.0f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(line.GetPosition(i).x, xs[i]);
  // The texture scrolls backwards with game time.
  EXPECT_LT(line.MaterialVector("_MainTex_ST").z, 0.0f);
  // Both texture names get the same offset, so the scroll does not depend on which of them a
  // shader reads.
  EXPECT_FLOAT_EQ(line.MaterialVector("_BaseMap_ST").z, line.MaterialVector("_MainTex_ST").z);

  // The tether still has its end point set when that object is destroyed. It must notice the loss
  // and hide the line instead of drawing to a dead transform.
  engine::Destroy(&b.gameObject());
  engine.RunFrames(2);
  EXPECT_FALSE(line.enabled());
}

TEST_F(LinesTest, ElectricLinkSitsHalfwayAndStretchesToTheDistance) {
  auto& a = engine::TransformOf(engine::CreateObject("A"));
  auto& b = engine::TransformOf(engine::CreateObject("B"));
  a.SetPosition({1, 1, 0});
  b.SetPosition({1, 4, 0});
  auto& g = engine::CreateObject("Link");
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(g);
  engine::TransformOf(g).SetLocalScale({1, 0.5f, 1});
  auto& link = engine::AddComponentTo<ElectricLinkController>(g);
  link.targetA = &a;
  link.targetB = &b;
  engine.Frame();
  // From (1, 1) to (1, 4) the middle is (1, 2.5), the distance 3 and the direction straight up,
  // hence 90 degrees. Only x takes the distance; the thickness of 0.5 in y stays as it was set.
  EXPECT_EQ(engine::TransformOf(g).position(), Vector3(1, 2.5f, 0));
  EXPECT_EQ(engine::TransformOf(g).localScale(), Vector3(3, 0.5f, 1));
  EXPECT_NEAR(engine::TransformOf(g).eulerAngles().z, 90.0f, 1e-3f);
  link.targetB = nullptr;
  engine.Frame();
  EXPECT_FALSE(sprite.enabled());
}

TEST_F(LinesTest, EffectFollowerWithoutTargetIsDestroyedInItsFirstFrame) {
  engine::LogCapture log;
  auto& g = engine::CreateObject("Trail");
  engine::AddComponentTo<EffectFollower>(g);
  const engine::Ref<engine::GameObject> object(&g);
  engine.Frame();
  EXPECT_FALSE(object);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "EffectFollower에 따라다닐 대상이 지정되지 않았습니다."));

  auto& target = engine::CreateObject("Worm");
  engine::TransformOf(target).SetLocalScale({2, 2, 1});
  auto& trail = engine::CreateObject("Trail 2");
  auto& follower = engine::AddComponentTo<EffectFollower>(trail);
  // Asserted because a field that was not set would leave the follower without a target, and the
  // checks below would then use a destroyed object.
  ASSERT_TRUE(follower.SetField("targetToFollow", &engine::TransformOf(target)));
  follower.duration = 0.5f;
  const engine::Ref<engine::GameObject> second(&trail);
  // The target moves after the follower was added, so matching it shows that the position is read
  // during the frame and not when the component is created.
  engine::TransformOf(target).SetPosition({3, 1, 0});
  engine.Frame();
  EXPECT_EQ(engine::TransformOf(trail).position(), Vector3(3, 1, 0));
  EXPECT_EQ(engine::TransformOf(trail).localScale(), Vector3(2, 2, 1));
  // Together with the frame above this makes 36 frames, or 0.6 s, past the duration of 0.5 s. The
  // target still exists, so it is the duration that ends the trail.
  engine.RunFrames(35);
  EXPECT_FALSE(second);
}

}  // namespace
