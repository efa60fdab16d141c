/*
 * Exercises the helpers that switch objects on and off, release them and shake a camera, against a
 * live engine. Activity is judged by the object's own flag and by counted enable and disable
 * hooks, so a needless switch would show up as an extra hook. Release is followed through a handle
 * that turns false once a frame has carried out the destruction.
 */
#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Utils/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"

using engine::GameObject;
using engine::Ref;

namespace {

struct EnableCounter : engine::Behaviour {
  int enables = 0;
  int disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

struct SceneObjects : ::testing::Test {
  engine::Engine engine;
};

}  // namespace

TEST_F(SceneObjects, SetActiveObjectChangesOnlyTheOwnFlagAndOnlyWhenItDiffers) {
  GameObject& parent = engine::CreateObject("parent");
  GameObject& child = engine::CreateObject("child", &engine::TransformOf(parent));
  auto& counter = engine::AddComponentTo<EnableCounter>(child);
  engine.Frame();
  // Later checks compare with this baseline, so they don't depend on how many hooks ran while the
  // object was being set up.
  int enables = counter.enables;

  engine::SetActive(parent, false);
  int disables = counter.disables;
  // Active itself under an inactive parent: nothing to change, no hooks.
  SceneObjectExtensions::SetActiveObject(&child, true);
  EXPECT_TRUE(engine::ActiveSelf(child));
  EXPECT_FALSE(engine::ActiveInHierarchy(child));
  EXPECT_EQ(counter.disables, disables);

  engine::SetActive(parent, true);
  SceneObjectExtensions::SetActiveObject(&child, true);  // already on: no second enable
  // The single extra enable comes from the parent going active again; the call on the child adds
  // none.
  EXPECT_EQ(counter.enables, enables + 1);
  SceneObjectExtensions::SetActiveObject(Ref<GameObject>(&child), false);
  EXPECT_FALSE(engine::ActiveSelf(child));

  GameObject& other = engine::CreateObject("other");
  std::vector<Ref<GameObject>> both = {Ref<GameObject>(&child), Ref<GameObject>(&other)};
  SceneObjectExtensions::SetActiveObjects(both, false);
  EXPECT_FALSE(engine::ActiveSelf(other));
  GameObject* raw[] = {&child, &other};
  SceneObjectExtensions::SetActiveObjects(raw, true);
  EXPECT_TRUE(engine::ActiveSelf(child));
  EXPECT_TRUE(engine::ActiveSelf(other));
}

TEST_F(SceneObjects, ReleaseDefersDestructionAndDeadHandlesAreSkipped) {
  GameObject& doomed = engine::CreateObject("doomed");
  Ref<GameObject> handle(&doomed);
  SceneObjectExtensions::ReleaseObject(handle);
  EXPECT_TRUE(handle);  // still there until the frame ends
  engine.Frame();
  EXPECT_FALSE(handle);
  SceneObjectExtensions::SetActiveObject(handle, false);  // destroyed: skipped
  SceneObjectExtensions::ReleaseObject(handle);
  // A null object is skipped in the same way as a destroyed one.
  SceneObjectExtensions::SetActiveObject(static_cast<GameObject*>(nullptr), true);
}

TEST_F(SceneObjects, ShakeCameraStaysWithinItsEnvelopeThenRests) {
  // A fixed seed makes the random offsets the same on each run.
  engine::Random::InitState(5);
  GameObject& camera = engine::CreateObject("camera");
  engine::Vector3 rest(1, 2, -10);
  engine::Vector3 direction(1, 0.5f, 0);
  for (float elapsed : {0.0f, 0.5f, 0.8f, 0.95f}) {
    EXPECT_TRUE(HalcyUtils::ShakeCamera(engine::TransformOf(camera), rest, elapsed, 1.0f, 2.0f, direction));
    // Full strength for the first three quarters, then a linear fall to zero: at 0.8 it is 1 -
    // (3.2 - 3) = 0.8, at 0.95 it is 0.2. The duration is 1, so elapsed is already the fraction.
    float damper = 1.0f - std::clamp(4.0f * elapsed - 3.0f, 0.0f, 1.0f);
    engine::Vector3 offset = engine::TransformOf(camera).localPosition() - rest;
    EXPECT_LE(std::abs(offset.x), 2.0f * damper + 1e-5f) << elapsed;
    // The limit is the strength times the direction's component, 2 * 0.5 = 1 here; z has a zero
    // component and must not move.
    EXPECT_LE(std::abs(offset.y), 1.0f * damper + 1e-5f) << elapsed;
    EXPECT_EQ(offset.z, 0.0f);
  }
  // Reaching the duration returns false and sets the local position to zero, not to the rest
  // argument.
  EXPECT_FALSE(HalcyUtils::ShakeCamera(engine::TransformOf(camera), rest, 1.0f, 1.0f, 2.0f, direction));
  EXPECT_EQ(engine::TransformOf(camera).localPosition(), engine::Vector3(0, 0, 0));
}
