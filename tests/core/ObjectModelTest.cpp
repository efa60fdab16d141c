// Handles, hierarchy, lookups by type and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

using engine::GameObject;
using engine::Ref;

namespace {

struct Marker : engine::Behaviour {};
struct Special : Marker {};

struct ObjectModel : ::testing::Test {
  engine::Engine engine;
};

TEST_F(ObjectModel, HandleToADestroyedObjectReadsNullAndNeverAliasesItsSlot) {
  GameObject& a = GameObject::Create("a");
  Ref<GameObject> ra(&a);
  Ref<Marker> rm(&a.AddComponent<Marker>());
  engine::Destroy(&a);
  engine.Frame();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rm);
  // The freed slot is reused with a new generation: the old handle stays null.
  GameObject& b = GameObject::Create("b");
  Ref<GameObject> rb(&b);
  EXPECT_FALSE(ra);
  EXPECT_TRUE(rb);
  EXPECT_FALSE(ra == rb);
  // A handle converts to a base type and back by checked cast.
  Ref<engine::Behaviour> asBase = Ref<Marker>(&b.AddComponent<Marker>());
  EXPECT_TRUE(engine::RefCast<Marker>(asBase));
  EXPECT_FALSE(engine::RefCast<Special>(asBase));
}

TEST_F(ObjectModel, ComponentLookupsFollowTheHierarchyAndActivity) {
  GameObject& root = GameObject::Create("root");
  GameObject& mid = GameObject::Create("mid", &root.transform());
  GameObject& leaf = GameObject::Create("leaf", &mid.transform());
  auto& onRoot = root.AddComponent<Marker>();
  auto& onLeaf = leaf.AddComponent<Special>();

  EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &onLeaf);  // itself first
  EXPECT_EQ(mid.GetComponentInParent<Marker>(), &onRoot);
  EXPECT_EQ(root.GetComponentInChildren<Special>(), &onLeaf);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);

  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Special>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Special>(true), &onLeaf);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);

  auto& world = engine.world();
  EXPECT_EQ(world.FindObjectsByType<Marker>().size(), 1u);
  EXPECT_EQ(world.FindObjectsByType<Marker>(true).size(), 2u);
  EXPECT_EQ(world.FindFirstObjectByType<Special>(), nullptr);
  EXPECT_EQ(world.FindFirstObjectByType<Special>(true), &onLeaf);
  EXPECT_EQ(root.transform().Find("mid/leaf"), &leaf.transform());
  EXPECT_EQ(root.transform().Find("mid/none"), nullptr);
}

TEST_F(ObjectModel, DestroyingAParentTakesItsChildren) {
  GameObject& root = GameObject::Create("root");
  GameObject& child = GameObject::Create("child", &root.transform());
  Ref<GameObject> rc(&child);
  GameObject& other = GameObject::Create("other");
  child.transform().SetParent(&other.transform());
  child.transform().SetParent(&root.transform());
  engine::Destroy(&root);
  engine::Destroy(&child);  // already covered by its parent: destroyed once
  engine.Frame();
  EXPECT_FALSE(rc);
  EXPECT_EQ(other.transform().childCount(), 0);
}

TEST_F(ObjectModel, ReparentingKeepsWorldPlacementUnlessAskedNot) {
  GameObject& parent = GameObject::Create("p");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  GameObject& child = GameObject::Create("c");
  child.transform().SetPosition({10, 4, 0});

  child.transform().SetParent(&parent.transform());
  auto p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  auto local = child.transform().localPosition();  // (0,4) world offset, rotated back by 90, halved
  EXPECT_NEAR(local.x, 2, 1e-4);
  EXPECT_NEAR(local.y, 0, 1e-4);

  GameObject& other = GameObject::Create("o");
  child.transform().SetParent(&other.transform(), false);
  EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-4);
  EXPECT_NEAR(child.transform().position().x, 2, 1e-4);
  // A parent cannot move under its own child.
  other.transform().SetParent(&child.transform());
  EXPECT_EQ(other.transform().parent(), nullptr);
}

TEST_F(ObjectModel, ChildPositionsAgreeWithTheMatricesAndEveryWriteRenewsTheStamp) {
  // Three levels, each turned and scaled unevenly: reading and writing a child's world
  // position match the composed matrices.
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B", &a.transform());
  GameObject& c = GameObject::Create("C", &b.transform());
  a.transform().SetLocalPosition({3, -2, 1});
  a.transform().SetLocalRotation(engine::Quaternion::Euler({0, 0, 30}));
  a.transform().SetLocalScale({2, 0.5f, 1});
  b.transform().SetLocalPosition({-1, 4, 0});
  b.transform().SetLocalRotation(engine::Quaternion::Euler({10, 20, -75}));
  b.transform().SetLocalScale({1.5f, 3, 0.25f});
  c.transform().SetLocalPosition({0.5f, -0.75f, 2});
  engine::Transform& t = c.transform();
  const engine::Vector3 byMatrix = b.transform().localToWorldMatrix().MultiplyPoint3x4(t.localPosition());
  const engine::Vector3 read = t.position();
  EXPECT_NEAR(read.x, byMatrix.x, 1e-4f);
  EXPECT_NEAR(read.y, byMatrix.y, 1e-4f);
  EXPECT_NEAR(read.z, byMatrix.z, 1e-4f);
  const engine::Vector3 target(7, 1, -3);
  const std::uint64_t stamp = t.changeStamp();
  t.SetPosition(target);
  EXPECT_NE(t.changeStamp(), stamp);
  const engine::Vector3 local = b.transform().worldToLocalMatrix().MultiplyPoint3x4(target);
  EXPECT_NEAR(t.localPosition().x, local.x, 1e-3f);
  EXPECT_NEAR(t.localPosition().y, local.y, 1e-3f);
  EXPECT_NEAR(t.localPosition().z, local.z, 1e-3f);
  EXPECT_NEAR(t.position().x, target.x, 1e-3f);
  EXPECT_NEAR(t.position().y, target.y, 1e-3f);

  // Stamps differ between transforms and change with every kind of write.
  EXPECT_NE(a.transform().changeStamp(), b.transform().changeStamp());
  for (const auto& write : std::initializer_list<std::function<void(engine::Transform&)>>{
           [](engine::Transform& x) {
             x.SetLocalScale({1, 1, 1});
           },
           [](engine::Transform& x) { x.SetRotation(engine::Quaternion::identity); },
           [](engine::Transform& x) {
             x.SetLocalEulerAngles({0, 0, 5});
           },
           [&](engine::Transform& x) { x.SetParent(nullptr); }}) {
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
  GameObject& off = GameObject::Create("off");
  off.SetActive(false);
  GameObject& g = GameObject::Create("g");
  auto& c = g.AddComponent<Counter>();
  g.transform().SetParent(&off.transform());
  EXPECT_FALSE(g.activeInHierarchy());
  EXPECT_EQ(c.disables, 1);
  EXPECT_FALSE(c.isActiveAndEnabled());
}

TEST_F(ObjectModel, ReparentingNotifiesTheSubtreeAndBothParents) {
  struct Watch : engine::Behaviour {
    std::vector<std::string>* j = nullptr;
    void OnTransformParentChanged() override { j->push_back(name() + " parent"); }
    void OnTransformChildrenChanged() override { j->push_back(name() + " children"); }
  };
  std::vector<std::string> j;
  auto make = [&](const char* name, engine::Transform* parent) -> GameObject& {
    GameObject& g = GameObject::Create(name, parent);
    g.AddComponent<Watch>().j = &j;
    return g;
  };
  GameObject& a = make("a", nullptr);
  GameObject& b = make("b", nullptr);
  GameObject& moved = make("moved", &a.transform());
  make("leaf", &moved.transform());
  moved.transform().SetParent(&b.transform());
  EXPECT_EQ(j, (std::vector<std::string>{"moved parent", "leaf parent", "a children", "b children"}));
}

TEST_F(ObjectModel, TheTransformCannotBeDestroyedAlone) {
  engine::LogCapture capture;
  GameObject& g = GameObject::Create("g");
  engine::Destroy(&g.transform());
  engine.Frame();
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Transform of 'g'"));
  EXPECT_FALSE(g.IsDestroyed());
}

}  // namespace
