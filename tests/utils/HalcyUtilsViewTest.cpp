// The camera, sorting-layer and debug-line helpers of HalcyUtils.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/SortingLayer.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"

using engine::Rect;
using engine::Vector3;

namespace {

// The engine is declared before the camera because the camera's initializer creates an object in
// it; swapping the two members would break construction.
struct HalcyUtilsView : ::testing::Test {
  engine::Engine engine;
  engine::Camera& camera = engine::AddComponentTo<engine::Camera>(engine::CreateObject("camera"));
  HalcyUtilsView() {
    // Fixes the aspect ratio at 16:9, on which the expected rectangles depend. The camera sits
    // away from the origin so that a missing offset would show.
    engine::Screen::SetSize(1280, 720);
    camera.transform().SetPosition({3, 4, -10});
  }
  // Debug lines are kept outside the engine member, so they are cleared here to stay out of the
  // next test.
  ~HalcyUtilsView() override { engine::DebugDraw::Clear(); }
};

void ExpectNear(const Rect& a, const Rect& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.width, b.width, 1e-3f) << what;
  EXPECT_NEAR(a.height, b.height, 1e-3f) << what;
}

TEST_F(HalcyUtilsView, ViewportToWorldRectAtADepthWithinTheClipPlanes) {
  // An orthographic half height of 5 gives y from 4 - 5 = -1 over a height of 10, whatever the
  // depth.
  const float halfWidth = 5.0f * 16.0f / 9.0f;
  ExpectNear(HalcyUtils::GetViewportToWorldRect(camera, 0), Rect(3 - halfWidth, -1, 2 * halfWidth, 10),
             "ortho");
  ExpectNear(HalcyUtils::GetViewportToWorldRect(camera, 50, 0), Rect(3 - halfWidth, -1, 2 * halfWidth, 10),
             "ortho from posZ");

  camera.SetOrthographic(false);  // 60 degrees
  // Half the height at distance d is d x tan(30 degrees), half the field of view; at 10 in front
  // it is about 5.77.
  auto perspective = [&](float d) {
    const float h = d * std::tan(30.0f * 3.14159265f / 180.0f);
    return Rect(3 - h * 16 / 9, 4 - h, 2 * h * 16 / 9, 2 * h);
  };
  ExpectNear(HalcyUtils::GetViewportToWorldRect(camera, 0), perspective(10), "10 in front");
  // The camera stands at z = -10, so 5000 is 5010 away and is held at 1000. Below, -20 lies behind
  // it and is held at 0.3.
  ExpectNear(HalcyUtils::GetViewportToWorldRect(camera, 5000), perspective(1000), "held at the far plane");
  ExpectNear(HalcyUtils::GetViewportToWorldRect(camera, -20), perspective(0.3f),
             "behind: held at the near plane");
  // The depth is the difference of the two arguments, 12 - 2 = 10.
  ExpectNear(HalcyUtils::GetViewportToWorldRect(camera, 12, 2), perspective(10), "depth from posZ");
}

TEST_F(HalcyUtilsView, CameraShakeEndsAtTheLocalOrigin) {
  // A tenth of the way through, the camera stays within the 0.5 strength of x = 1 and keeps its z.
  // At the full duration the call returns false and the local position becomes zero.
  EXPECT_TRUE(HalcyUtils::ShakeCamera(camera, {1, 1, -10}, 0.1f, 1.0f, 0.5f, {1, 1, 0}));
  const Vector3 shaken = camera.transform().localPosition();
  EXPECT_LE(std::abs(shaken.x - 1), 0.5f);
  EXPECT_EQ(shaken.z, -10);
  EXPECT_FALSE(HalcyUtils::ShakeCamera(camera, {1, 1, -10}, 1.0f, 1.0f, 0.5f, {1, 1, 0}));
  EXPECT_EQ(camera.transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(HalcyUtilsView, SortingLayerNamesAreReadOnceAndKept) {
  // The list is static and outlives each test, so it is emptied first to force a read and again at
  // the end to leave nothing behind.
  HalcyUtils::sortingLayerNames.clear();
  engine::SortingLayer::SetLayers({"Background", "Default", "Effect"});
  EXPECT_EQ(HalcyUtils::GetSortingLayerNames(),
            (std::vector<std::string>{"Background", "Default", "Effect"}));
  engine::SortingLayer::SetLayers({"Default", "UI"});
  EXPECT_EQ(HalcyUtils::GetSortingLayerNames().size(), 3u) << "the first list is kept";
  HalcyUtils::sortingLayerNames.clear();
  engine::SortingLayer::SetLayers({});
}

TEST_F(HalcyUtilsView, GizmoCircleIsAClosedRingOfDebugLines) {
  engine::DebugDraw::Clear();
  HalcyUtils::DrawGizmosCircle({1, 2, 0}, {0, 0, 1}, 2, 4);
  const auto& lines = engine::DebugDraw::lines();
  ASSERT_EQ(lines.size(), 4u);
  // Four segments make quarter turns from the top of a radius 2 circle around (1, 2). The first
  // point is repeated as the fifth, so expected[i + 1] is valid for the last line and the ring
  // closes.
  const Vector3 expected[] = {{1, 4, 0}, {3, 2, 0}, {1, 0, 0}, {-1, 2, 0}, {1, 4, 0}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LT((lines[i].start - expected[i]).magnitude(), 1e-5f) << i;
    EXPECT_LT((lines[i].end - expected[i + 1]).magnitude(), 1e-5f) << i;
  }
  engine::DebugDraw::Clear();
  // Zero segments must draw nothing, with no division by the count.
  HalcyUtils::DrawGizmosCircle({1, 2, 0}, {0, 0, 1}, 2, 0);
  EXPECT_TRUE(engine::DebugDraw::lines().empty());
}

}  // namespace
