// Frame phases visit only the behaviours whose type has that hook, in execution order,
// and keep their answers when behaviours are switched, added or destroyed mid-phase;
// scenes and roots stay consistent through bulk destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Behaviour;
using engine::GameObject;

namespace {

using Log = std::vector<std::string>;

// Counts calls of the hooks it has; Start is seen by every kind.
struct OnlyStart : Behaviour {
  int starts = 0;
  void Start() override { ++starts; }
};
struct OnlyLate : Behaviour {
  Log* log = nullptr;
  std::string label;
  void LateUpdate() override { log->push_back(label); }
};

struct Stepper : Behaviour {
  Log* log = nullptr;
  std::string label;
  std::function<void()> during;
  void Update() override {
    log->push_back(label);
    if (during) during();
  }
};

TEST(PhaseLists, ATypeIsVisitedOnlyInThePhasesItOverrides) {
  static_assert(engine::HookTraits::Of<OnlyStart>() == 0);
  static_assert(engine::HookTraits::Of<OnlyLate>() == engine::kHookLateUpdate);
  static_assert(engine::HookTraits::Of<Stepper>() == engine::kHookUpdate);
  // Teardown hooks are read the same way: only a type with OnDisable or OnDestroy has them.
  struct Disables : Stepper {
    void OnDisable() override {}
  };
  struct Destroys : OnlyLate {
    void OnDestroy() override {}
  };
  struct Inherits : Destroys {};
  static_assert(engine::HookTraits::TeardownOf<Stepper>() == 0);
  static_assert(engine::HookTraits::TeardownOf<Disables>() == engine::kHookTeardown);
  static_assert(engine::HookTraits::TeardownOf<Destroys>() == engine::kHookTeardown);
  static_assert(engine::HookTraits::TeardownOf<Inherits>() == engine::kHookTeardown);
  engine::Engine e;
  Log log;
  auto& quiet = engine::AddComponentTo<OnlyStart>(engine::CreateObject("quiet"));
  auto& late = engine::AddComponentTo<OnlyLate>(engine::CreateObject("late"));
  late.log = &log;
  late.label = "late";
  auto& step = engine::AddComponentTo<Stepper>(engine::CreateObject("step"));
  step.log = &log;
  step.label = "step";
  e.RunFrames(2);
  EXPECT_EQ(quiet.starts, 1);
  EXPECT_EQ(log, (Log{"step", "late", "step", "late"}));
  EXPECT_EQ(e.world().BehaviourCount(), 3u);
}

TEST(PhaseLists, ChangesDuringAPhaseAreSeenWhenTheWalkReachesThem) {
  engine::Engine e;
  Log log;
  std::vector<Stepper*> s;
  for (const char* name : {"a", "b", "c", "d"}) {
    auto& b = engine::AddComponentTo<Stepper>(engine::CreateObject(name));
    b.log = &log;
    b.label = name;
    s.push_back(&b);
  }
  e.Frame();
  s[3]->SetEnabled(false);
  e.Frame();
  log.clear();
  // a disables b (skipped), enables d (visited: it has started before), destroys c
  // (deferred: still visited this frame, gone the next).
  s[0]->during = [&] {
    s[1]->SetEnabled(false);
    s[3]->SetEnabled(true);
    engine::Destroy(&s[2]->gameObject());
    s[0]->during = nullptr;
  };
  e.Frame();
  EXPECT_EQ(log, (Log{"a", "c", "d"}));
  log.clear();
  e.Frame();
  EXPECT_EQ(log, (Log{"a", "d"}));
}

TEST(PhaseLists, AWalkThatClosesHolesKeepsEverySlotRight) {
  // Three of eight gone: the next walk moves the others down over the holes while hooks
  // switch, add and remove entries. A slot left stale would switch or drop another entry.
  engine::Engine e;
  Log log;
  std::vector<Stepper*> s;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    auto& b = engine::AddComponentTo<Stepper>(engine::CreateObject(name));
    b.log = &log;
    b.label = name;
    s.push_back(&b);
  }
  e.Frame();
  for (int i : {0, 2, 4}) engine::Destroy(&s[static_cast<std::size_t>(i)]->gameObject());
  e.Frame();
  log.clear();
  Stepper* added = nullptr;
  s[5]->during = [&] {
    s[1]->SetEnabled(false);  // b and d have moved already
    added = &engine::AddComponentTo<Stepper>(engine::CreateObject("i"));
    added->log = &log;
    added->label = "i";
    s[5]->during = nullptr;
  };
  s[7]->during = [&] {
    s[3]->SetEnabled(false);
    s[7]->during = nullptr;
  };
  e.Frame();
  EXPECT_EQ(log, (Log{"b", "d", "f", "g", "h"}));
  log.clear();
  e.Frame();
  EXPECT_EQ(log, (Log{"f", "g", "h", "i"}));
  log.clear();
  s[1]->SetEnabled(true);
  engine::Destroy(s[6]);  // the component alone: its moved slot must be the one cleared
  e.Frame();
  EXPECT_EQ(log, (Log{"b", "f", "g", "h", "i"}));
  log.clear();
  s[3]->SetEnabled(true);
  e.Frame();
  EXPECT_EQ(log, (Log{"b", "d", "f", "h", "i"}));
}

TEST(PhaseLists, OrderHoldsThroughHeavyChurn) {
  engine::Engine e;
  Log log;
  std::vector<engine::Ref<Stepper>> kept;
  for (int round = 0; round < 5; ++round) {
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 50; ++i) {
      GameObject& g = engine::CreateObject("n");
      auto& b = engine::AddComponentTo<Stepper>(g);
      b.log = &log;
      b.label = std::to_string(round * 50 + i);
      spawned.push_back(&g);
      if (i % 10 == 0) kept.emplace_back(&b);
    }
    for (GameObject* g : spawned)
      if (!engine::FindComponent<Stepper>(*g) || engine::FindComponent<Stepper>(*g)->label.back() != '0')
        engine::Destroy(g);
    e.Frame();
  }
  log.clear();
  e.Frame();
  Log expected;
  for (auto& r : kept) expected.push_back(r->label);
  EXPECT_EQ(log, expected);
  EXPECT_EQ(e.world().ObjectCount(), kept.size());
  const auto& roots = e.scenes().GetActiveScene()->GetRootGameObjects();
  ASSERT_EQ(roots.size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(roots[i], &kept[i]->gameObject());
    EXPECT_EQ(kept[i]->transform().GetSiblingIndex(), static_cast<int>(i));
  }
}

TEST(PhaseLists, DestroyingManyChildrenKeepsTheSiblingsInOrder) {
  engine::Engine e;
  GameObject& parent = engine::CreateObject("parent");
  std::vector<GameObject*> children;
  children.reserve(20);
  for (int i = 0; i < 20; ++i)
    children.push_back(&engine::CreateObject(std::to_string(i), &engine::TransformOf(parent)));
  for (int i = 0; i < 20; i += 3) engine::Destroy(children[static_cast<std::size_t>(i)]);
  e.Frame();
  std::vector<std::string> names;
  for (auto* t : engine::TransformOf(parent).children()) names.push_back(t->name());
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "4", "5", "7", "8", "10", "11", "13", "14", "16", "17",
                                             "19"}));
}

}  // namespace
