// Camera projections (orthographic, perspective, rotated, scaled parents) and the
// main/all camera queries through enable, activity and destruction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

namespace {

// Puts cameras at known poses and compares their projections with results worked out by hand,
// mostly followed by a round trip back to the starting point. The later tests change tags, depth,
// activity and lifetime, and watch which cameras main() and allCameras() report. The fixture sets
// a 1280x720 screen for an aspect of 16:9, and a new camera is orthographic with a half height of
// 5. Viewport and screen points carry the distance from the camera in z.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraTest : ::testing::Test {
  CameraTest() { engine::Screen::SetSize(1280, 720); }
  ~CameraTest() override {
    // The screen size is static and outlives the engine, so the default is put back for the tests
    // that follow.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  engine::Engine engine;

  // Sets the tag and the position before the Camera is added, so the component starts out with
  // both.
  Camera& Make(Vector3 position, const std::string& tag = "Untagged") {
    GameObject& g = engine::CreateObject("camera");
    engine::SetTag(g, tag);
    engine::TransformOf(g).SetPosition(position);
    return engine::AddComponentTo<Camera>(g);
  }
};

TEST_F(CameraTest, OrthographicViewportScreenAndWorldAgree) {
  Camera& cam = Make({3, 4, -10});
  EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
  // 5 * 16 / 9 is about 8.89, so a camera at x = 3 sees from about -5.89 to 11.89.
  const float halfWidth = 5.0f * 16.0f / 9.0f;

  // The lower left corner: y is 4 - 5 = -1, and a distance of 10 from z = -10 gives z = 0.
  ExpectNear(cam.ViewportToWorldPoint({0, 0, 10}), {3 - halfWidth, -1, 0});
  ExpectNear(cam.ViewportToWorldPoint({1, 1, 2}), {3 + halfWidth, 9, -8});
  ExpectNear(cam.ScreenToWorldPoint({1280, 720, 10}), {3 + halfWidth, 9, 0});
  // A point straight ahead of the camera lands in the middle of the screen, at depth 5 - (-10) =
  // 15.
  ExpectNear(cam.WorldToScreenPoint({3, 4, 5}), {640, 360, 15});

  // The second point lies outside the 0 to 1 range; it has to come back unchanged, so nothing may
  // clamp it.
  for (Vector3 v : {Vector3(0.25f, 0.75f, 1), Vector3(-0.5f, 1.5f, 30)}) {
    ExpectNear(cam.WorldToViewportPoint(cam.ViewportToWorldPoint(v)), v);
    ExpectNear(cam.ScreenToViewportPoint(cam.ViewportToScreenPoint(v)), v);
  }
}

TEST_F(CameraTest, ViewportRectMapsToPixelsOfTheCurrentScreen) {
  Camera& cam = Make({});
  // On 1280x720 this rect starts at pixel (640, 180) and is 640 by 360 in size, so its upper right
  // corner is (1280, 540).
  cam.SetRect({0.5f, 0.25f, 0.5f, 0.5f});
  EXPECT_EQ(cam.pixelWidth(), 640);
  EXPECT_EQ(cam.pixelHeight(), 360);
  ExpectNear(cam.ViewportToScreenPoint({0, 0, 1}), {640, 180, 1});
  ExpectNear(cam.ScreenToViewportPoint({1280, 540, 2}), {1, 1, 2});

  engine::Screen::SetSize(0, -3);  // a collapsed window is 1 x 1, never 0
  EXPECT_EQ(engine::Screen::width(), 1);
  EXPECT_EQ(engine::Screen::height(), 1);
  // A rect of zero height would mean dividing by zero in the aspect; the expected answer is 1.
  cam.SetRect({0, 0, 1, 0});
  EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
}

TEST_F(CameraTest, PerspectiveWidensWithDistance) {
  Camera& cam = Make({1, 2, 3});
  cam.SetOrthographic(false);
  cam.SetFieldOfView(90.0f);  // half height equals the distance
  const float aspect = 16.0f / 9.0f;

  // At distance 10 the half height is 10, so the top is 2 + 10 = 12, the right edge 1 + 10 * 16 /
  // 9 and the depth 3 + 10 = 13.
  ExpectNear(cam.ViewportToWorldPoint({1, 1, 10}), {1 + 10 * aspect, 12, 13});
  ExpectNear(cam.ViewportToWorldPoint({0, 0.5f, 4}), {1 - 4 * aspect, 2, 7});
  ExpectNear(cam.ViewportToWorldPoint({0.5f, 0.5f, 4}), {1, 2, 7});
  // A point twice as far away at the same offset sits halfway to the centre.
  const Vector3 near = cam.WorldToViewportPoint({2, 2, 5});
  const Vector3 far = cam.WorldToViewportPoint({2, 2, 7});
  // Both points are 1 to the right of the camera, at distances 2 and 4. Their offsets from the
  // centre are about 0.141 and 0.070.
  EXPECT_NEAR(far.x - 0.5f, (near.x - 0.5f) / 2, 1e-5f);
  EXPECT_NEAR(far.z, 4, 1e-5f);

  // The looser tolerance leaves room for float error, which grows with a distance such as 250.
  for (Vector3 v : {Vector3(0.1f, 0.9f, 0.5f), Vector3(0.7f, 0.2f, 250)})
    ExpectNear(cam.WorldToViewportPoint(cam.ViewportToWorldPoint(v)), v, 1e-3f);
}

TEST_F(CameraTest, ViewFollowsWorldRotationAndIgnoresScale) {
  // Turned a quarter about y, the camera looks along +x.
  Camera& turned = Make({0, 0, 0});
  turned.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  ExpectNear(turned.ViewportToWorldPoint({0.5f, 0.5f, 10}), {10, 0, 0});

  // Under a scaled parent rolled a quarter about z: the viewport's right edge points up.
  GameObject& rig = engine::CreateObject("rig");
  engine::TransformOf(rig).SetPosition({5, 0, -10});
  engine::TransformOf(rig).SetRotation(engine::Quaternion::Euler(0, 0, 90));
  engine::TransformOf(rig).SetLocalScale({3, 3, 3});
  GameObject& child = engine::CreateObject("camera", &engine::TransformOf(rig));
  Camera& rolled = engine::AddComponentTo<Camera>(child);
  const float halfWidth = 5.0f * 16.0f / 9.0f;
  // The roll turns the camera's right into world up, so the right edge is at y = 8.89 above the
  // rig. If the parent's scale of 3 counted, it would be three times as far.
  ExpectNear(rolled.ViewportToWorldPoint({1, 0.5f, 10}), {5, halfWidth, 0});
  // The camera's up now points along -x, so the top edge is at 5 - 5 = 0.
  ExpectNear(rolled.ViewportToWorldPoint({0.5f, 1, 10}), {0, 0, 0});

  for (Camera* cam : {&turned, &rolled}) {
    const Vector3 v(0.3f, 0.6f, 7);
    ExpectNear(cam->WorldToViewportPoint(cam->ViewportToWorldPoint(v)), v);
  }
}

// The first tagged camera is put in each state; a later tagged camera is the fallback.
struct MainCase {
  const char* name;
  // Takes the engine too, because the cases that destroy something need a frame for it to take
  // effect.
  std::function<void(engine::Engine&, Camera&)> setup;
  bool firstIsMain;
  std::size_t cameraCount;  // of allCameras(), with the untagged third camera
};

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  const MainCase cases[] = {
      {"plain", [](engine::Engine&, Camera&) {}, true, 3},
      {"untagged", [](engine::Engine&, Camera& c) { engine::SetTag(c.gameObject(), "Untagged"); }, false, 3},
      {"disabled", [](engine::Engine&, Camera& c) { c.SetEnabled(false); }, false, 2},
      {"inactive", [](engine::Engine&, Camera& c) { engine::SetActive(c.gameObject(), false); }, false, 2},
      {"inactive parent",
       [](engine::Engine&, Camera& c) {
         // Switches off the parent alone: the camera's own object keeps its active flag and must
         // still be left out.
         GameObject& parent = engine::CreateObject("parent");
         c.transform().SetParent(&engine::TransformOf(parent));
         engine::SetActive(parent, false);
       },
       false, 2},
      {"destroyed",
       [](engine::Engine& e, Camera& c) {
         engine::Destroy(&c.gameObject());
         e.Frame();
       },
       false, 2},
      {"component destroyed",
       [](engine::Engine& e, Camera& c) {
         engine::Destroy(&c);
         e.Frame();
       },
       false, 2},
      // Creation order counts, not the order of enabling.
      {"re-enabled",
       [](engine::Engine&, Camera& c) {
         c.SetEnabled(false);
         c.SetEnabled(true);
       },
       true, 3},
  };
  for (const MainCase& mc : cases) {
    SCOPED_TRACE(mc.name);
    // A new engine for each case keeps the cameras of one case out of the counts of the next. Make
    // creates its objects in this engine, not in the fixture's, which gets its turn again after
    // the loop.
    engine::Engine e;
    Camera& first = Make({}, Camera::kMainCameraTag);
    // In the destroying cases `first` refers to an object that is gone after setup, so the
    // comparison goes through this Ref.
    engine::Ref<Camera> firstRef(&first);
    Camera& second = Make({}, Camera::kMainCameraTag);
    Make({});  // untagged, never main
    mc.setup(e, first);
    EXPECT_EQ(Camera::main(), mc.firstIsMain ? firstRef.Get() : &second);
    EXPECT_EQ(Camera::allCameras().size(), mc.cameraCount);
  }
  EXPECT_EQ(Camera::main(), nullptr);  // the fixture's engine has no camera
}

TEST_F(CameraTest, AllCamerasSortByDepthThenCreation) {
  Camera& a = Make({});
  Camera& b = Make({});
  Camera& c = Make({});
  a.SetDepth(1);
  b.SetDepth(-1);
  c.SetDepth(1);
  // b has the lowest depth and comes first; a and c tie at 1, so a, created earlier, stands before
  // c.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &a, &c}));
}

// Uses no fixture, so no other engine is alive. The first engine ends at the closing brace with
// its camera still in it, and the second must start with no main camera and an empty list.
TEST(CameraRegistry, AnEngineTornDownWithoutHooksLeavesNoCameraBehind) {
  {
    engine::Engine first;
    GameObject& g = engine::CreateObject("camera");
    engine::SetTag(g, Camera::kMainCameraTag);
    engine::AddComponentTo<Camera>(g);
    ASSERT_NE(Camera::main(), nullptr);
  }
  engine::Engine second;
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
