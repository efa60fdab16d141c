// Handles, hierarchy, lookups by type and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Builds small object trees in a fresh engine and checks what handles, lookups and transforms
// report about them. Marker and Special are empty components whose inheritance lets a lookup by
// base type find the derived one. Activity and parent changes take effect inside the call that
// makes them, so those tests check at once. Destroy needs a following engine.Frame() before
// handles read null.
struct Marker : engine::Behaviour {};
struct Special : Marker {};

struct ObjectModel : ::testing::Test {
  engine::Engine engine;
};

TEST_F(ObjectModel, HandleToADestroyedObjectReadsNullAndNeverAliasesItsSlot) {
  GameObject& a = engine::CreateObject("a");
  Ref<GameObject> ra(&a);
  // A handle to a component goes null together with its object, though the component was never
  // destroyed by name.
  Ref<Marker> rm(&engine::AddComponentTo<Marker>(a));
  engine::Destroy(&a);
  engine.Frame();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rm);
  // The freed slot is reused with a new generation: the old handle stays null.
  GameObject& b = engine::CreateObject("b");
  Ref<GameObject> rb(&b);
  EXPECT_FALSE(ra);
  EXPECT_TRUE(rb);
  // A null handle does not equal a handle to the new object, so code that compares stored handles
  // cannot mistake one for the other.
  EXPECT_FALSE(ra == rb);
  // A handle converts to a base type and back by checked cast.
  Ref<engine::Behaviour> asBase = Ref<Marker>(&engine::AddComponentTo<Marker>(b));
  EXPECT_TRUE(engine::RefCast<Marker>(asBase));
  // The component is a plain Marker, so the cast to the derived type gives a null handle and not a
  // wrongly typed one.
  EXPECT_FALSE(engine::RefCast<Special>(asBase));
}

// The middle object carries no component, so a lookup from there has to travel. Special derives
// from Marker and counts as one in the lookups by type.
TEST_F(ObjectModel, ComponentLookupsFollowTheHierarchyAndActivity) {
  GameObject& root = engine::CreateObject("root");
  GameObject& mid = engine::CreateObject("mid", &engine::TransformOf(root));
  GameObject& leaf = engine::CreateObject("leaf", &engine::TransformOf(mid));
  auto& onRoot = engine::AddComponentTo<Marker>(root);
  auto& onLeaf = engine::AddComponentTo<Special>(leaf);

  EXPECT_EQ(engine::FindComponentInParent<Marker>(leaf), &onLeaf);  // itself first
  // Nothing is found on mid itself, so the search climbs to the root. The Special further down is
  // not considered.
  EXPECT_EQ(engine::FindComponentInParent<Marker>(mid), &onRoot);
  EXPECT_EQ(engine::FindComponentInChildren<Special>(root), &onLeaf);
  EXPECT_EQ(engine::FindComponentsInChildren<Marker>(root).size(), 2u);

  // Switching off the middle object also hides the leaf, whose own flag is still on. Lookups skip
  // inactive objects unless their last argument is true.
  engine::SetActive(mid, false);
  EXPECT_EQ(engine::FindComponentInChildren<Special>(root), nullptr);
  EXPECT_EQ(engine::FindComponentInChildren<Special>(root, true), &onLeaf);
  // The root's own component is the one left, so this search includes the object it starts from.
  EXPECT_EQ(engine::FindComponentsInChildren<Marker>(root).size(), 1u);

  auto& world = engine.world();
  // World-wide searches follow the same rule: one active Marker, and two when inactive ones are
  // included.
  EXPECT_EQ(world.FindObjectsByType<Marker>().size(), 1u);
  EXPECT_EQ(world.FindObjectsByType<Marker>(true).size(), 2u);
  EXPECT_EQ(world.FindFirstObjectByType<Special>(), nullptr);
  EXPECT_EQ(world.FindFirstObjectByType<Special>(true), &onLeaf);
  // The path starts below the object searched from and uses a slash between names. Unlike the
  // component lookups, it finds inactive objects without being asked to.
  EXPECT_EQ(engine::TransformOf(root).Find("mid/leaf"), &engine::TransformOf(leaf));
  EXPECT_EQ(engine::TransformOf(root).Find("mid/none"), nullptr);
}

TEST_F(ObjectModel, DestroyingAParentTakesItsChildren) {
  GameObject& root = engine::CreateObject("root");
  GameObject& child = engine::CreateObject("child", &engine::TransformOf(root));
  Ref<GameObject> rc(&child);
  GameObject& other = engine::CreateObject("other");
  // The child moves away and back, so that a stale entry in the other object's child list would
  // show up in the last check.
  engine::TransformOf(child).SetParent(&engine::TransformOf(other));
  engine::TransformOf(child).SetParent(&engine::TransformOf(root));
  engine::Destroy(&root);
  engine::Destroy(&child);  // already covered by its parent: destroyed once
  engine.Frame();
  EXPECT_FALSE(rc);
  EXPECT_EQ(engine::TransformOf(other).childCount(), 0);
}

TEST_F(ObjectModel, ReparentingKeepsWorldPlacementUnlessAskedNot) {
  GameObject& parent = engine::CreateObject("p");
  engine::TransformOf(parent).SetPosition({10, 0, 0});
  engine::TransformOf(parent).SetLocalScale({2, 2, 1});
  engine::TransformOf(parent).SetLocalEulerAngles({0, 0, 90});
  GameObject& child = engine::CreateObject("c");
  // Set while the child has no parent, so this is its world position and, for now, its local one
  // too.
  engine::TransformOf(child).SetPosition({10, 4, 0});

  engine::TransformOf(child).SetParent(&engine::TransformOf(parent));
  auto p = engine::TransformOf(child).position();
  // A tolerance is needed because the turn by 90 degrees is not exact in floating point.
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  auto local = engine::TransformOf(child).localPosition();  // (0,4) world offset, rotated back by 90, halved
  EXPECT_NEAR(local.x, 2, 1e-4);
  EXPECT_NEAR(local.y, 0, 1e-4);

  GameObject& other = engine::CreateObject("o");
  // Passing false keeps the local values instead of the world placement. The new parent sits at
  // the origin without turn or scale, so the local x of 2 is now the world x as well.
  engine::TransformOf(child).SetParent(&engine::TransformOf(other), false);
  EXPECT_NEAR(engine::TransformOf(child).localPosition().x, 2, 1e-4);
  EXPECT_NEAR(engine::TransformOf(child).position().x, 2, 1e-4);
  // A parent cannot move under its own child.
  engine::TransformOf(other).SetParent(&engine::TransformOf(child));
  // The request would have closed a loop, since child already hangs under other. It is ignored and
  // other stays a root.
  EXPECT_EQ(engine::TransformOf(other).parent(), nullptr);
}

TEST_F(ObjectModel, ChildPositionsAgreeWithTheMatricesAndEveryWriteRenewsTheStamp) {
  // Three levels, each turned and scaled unevenly: reading and writing a child's world
  // position match the composed matrices.
  GameObject& a = engine::CreateObject("A");
  GameObject& b = engine::CreateObject("B", &engine::TransformOf(a));
  GameObject& c = engine::CreateObject("C", &engine::TransformOf(b));
  engine::TransformOf(a).SetLocalPosition({3, -2, 1});
  engine::TransformOf(a).SetLocalRotation(engine::Quaternion::Euler({0, 0, 30}));
  engine::TransformOf(a).SetLocalScale({2, 0.5f, 1});
  engine::TransformOf(b).SetLocalPosition({-1, 4, 0});
  engine::TransformOf(b).SetLocalRotation(engine::Quaternion::Euler({10, 20, -75}));
  engine::TransformOf(b).SetLocalScale({1.5f, 3, 0.25f});
  engine::TransformOf(c).SetLocalPosition({0.5f, -0.75f, 2});
  engine::Transform& t = engine::TransformOf(c);
  // The matrix of b already includes a, so applying it to the local position of c gives the world
  // position through all three levels.
  const engine::Vector3 byMatrix =
      engine::TransformOf(b).localToWorldMatrix().MultiplyPoint3x4(t.localPosition());
  const engine::Vector3 read = t.position();
  EXPECT_NEAR(read.x, byMatrix.x, 1e-4f);
  EXPECT_NEAR(read.y, byMatrix.y, 1e-4f);
  EXPECT_NEAR(read.z, byMatrix.z, 1e-4f);
  const engine::Vector3 target(7, 1, -3);
  // Read before the write, because the stamp is meaningful only when compared with an earlier one.
  const std::uint64_t stamp = t.changeStamp();
  t.SetPosition(target);
  EXPECT_NE(t.changeStamp(), stamp);
  // The expected local position comes from the inverse matrix, independently of how SetPosition
  // finds it. The inverse divides by scales as small as 0.25, which enlarges rounding errors, and
  // the tolerance below is wider than for reading.
  const engine::Vector3 local = engine::TransformOf(b).worldToLocalMatrix().MultiplyPoint3x4(target);
  EXPECT_NEAR(t.localPosition().x, local.x, 1e-3f);
  EXPECT_NEAR(t.localPosition().y, local.y, 1e-3f);
  EXPECT_NEAR(t.localPosition().z, local.z, 1e-3f);
  EXPECT_NEAR(t.position().x, target.x, 1e-3f);
  EXPECT_NEAR(t.position().y, target.y, 1e-3f);

  // Stamps differ between transforms and change with every kind of write.
  EXPECT_NE(engine::TransformOf(a).changeStamp(), engine::TransformOf(b).changeStamp());
  // The writes run one after another on the same transform. The detaching one comes last, so the
  // others still act on a child.
  for (const auto& write : std::initializer_list<std::function<void(engine::Transform&)>>{
           [](engine::Transform& x) {
             x.SetLocalScale({1, 1, 1});
           },
           [](engine::Transform& x) { x.SetRotation(engine::Quaternion::identity); },
           [](engine::Transform& x) {
             x.SetLocalEulerAngles({0, 0, 5});
           },
           [&](engine::Transform& x) { x.SetParent(nullptr); }}) {
    // Taken afresh before each write, so every kind of write must change the stamp by itself and
    // cannot rely on an earlier change.
    const std::uint64_t before = t.changeStamp();
    write(t);
    EXPECT_NE(t.changeStamp(), before);
  }
}

TEST_F(ObjectModel, ReparentingUnderAnInactiveParentDisables) {
  struct Counter : engine::Behaviour {
    int disables = 0;
    void OnDisable() override { ++disables; }
  };
  GameObject& off = engine::CreateObject("off");
  engine::SetActive(off, false);
  GameObject& g = engine::CreateObject("g");
  auto& c = engine::AddComponentTo<Counter>(g);
  // The object's own flag stays on, but its new parent is inactive, so OnDisable runs inside this
  // call. No frame is stepped.
  engine::TransformOf(g).SetParent(&engine::TransformOf(off));
  EXPECT_FALSE(engine::ActiveInHierarchy(g));
  EXPECT_EQ(c.disables, 1);
  EXPECT_FALSE(c.isActiveAndEnabled());
}

TEST_F(ObjectModel, ReparentingNotifiesTheSubtreeAndBothParents) {
  struct Watch : engine::Behaviour {
    // Null until make sets it, and the hooks use it without a check, so a Watch must get its
    // journal before any reparenting.
    std::vector<std::string>* j = nullptr;
    void OnTransformParentChanged() override { j->push_back(name() + " parent"); }
    void OnTransformChildrenChanged() override { j->push_back(name() + " children"); }
  };
  std::vector<std::string> j;
  auto make = [&](const char* name, engine::Transform* parent) -> GameObject& {
    GameObject& g = engine::CreateObject(name, parent);
    // The object is linked to its parent before the component is added, so it cannot observe its
    // own creation.
    engine::AddComponentTo<Watch>(g).j = &j;
    return g;
  };
  GameObject& a = make("a", nullptr);
  GameObject& b = make("b", nullptr);
  GameObject& moved = make("moved", &engine::TransformOf(a));
  make("leaf", &engine::TransformOf(moved));
  engine::TransformOf(moved).SetParent(&engine::TransformOf(b));
  // The moved object and its subtree hear first, from the top down, then the old parent, then the
  // new one. Nothing else is listed, so creating a child under a parent does not send these
  // notifications.
  EXPECT_EQ(j, (std::vector<std::string>{"moved parent", "leaf parent", "a children", "b children"}));
}

TEST_F(ObjectModel, TheTransformCannotBeDestroyedAlone) {
  engine::LogCapture capture;
  GameObject& g = engine::CreateObject("g");
  // An object cannot exist without its transform, so the request is refused with a logged error
  // and the object lives on. To remove the transform, destroy the object.
  engine::Destroy(&engine::TransformOf(g));
  engine.Frame();
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Transform of 'g'"));
  EXPECT_FALSE(engine::IsDestroyed(g));
}

}  // namespace
