// The refresh registry: collection per object, removal, and views that go away or change
// the registry while a broadcast runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Services/RefreshManager.h"

namespace {

using namespace engine;

// Records which views a broadcast reached, and in what order, by having each view append its tag
// to one shared list. Tests register game objects, and the registry collects the views found on
// them; RefreshAll then calls Refresh on those views. The list and the registry may hold leftovers
// from an earlier test, so the fixture clears both before each one.
std::vector<std::string> g_refreshed;

class View : public Behaviour, public IRefreshable {
 public:
  std::string tag;
  // Runs inside Refresh, and so in the middle of RefreshAll; this is how a test changes the
  // registry during a broadcast.
  std::function<void()> during;
  void Refresh() override {
    g_refreshed.push_back(tag);
    if (during) during();
  }
};

struct RefreshManagerTest : ::testing::Test {
  Engine engine;
  // Declared after the engine, so instance() is called when the engine already exists.
  RefreshManager& registry = *RefreshManager::instance();
  RefreshManagerTest() {
    registry.Clear();
    g_refreshed.clear();
  }
  ~RefreshManagerTest() override { registry.Clear(); }
  static View& Add(GameObject& g, const std::string& tag) {
    auto& v = engine::AddComponentTo<View>(g);
    v.tag = tag;
    return v;
  }
};

TEST_F(RefreshManagerTest, RegisteringAgainRecollectsWithoutDuplicates) {
  GameObject& g = engine::CreateObject("Panel");
  Add(g, "a");
  registry.RegisterRefreshable(g);
  Add(g, "b");
  // The second call replaces what was collected for the object: still one entry, and the views are
  // a, b and not a, a, b.
  registry.RegisterRefreshable(g);
  EXPECT_EQ(1u, registry.EntryCount());
  registry.RefreshAll();
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), g_refreshed);

  GameObject& empty = engine::CreateObject("Empty");
  // An object without views gets an entry as well, unlike an object whose last view is removed,
  // which loses its entry.
  registry.RegisterRefreshable(empty);
  EXPECT_TRUE(registry.IsRegistered(empty));
}

TEST_F(RefreshManagerTest, SpecificRemovalDropsTheEntryWithItsLastView) {
  GameObject& g = engine::CreateObject("Cell");
  View& a = Add(g, "a");
  View& b = Add(g, "b");
  registry.RegisterRefreshable(g);
  registry.UnregisterRefreshableSpecific(g, &a);
  // View b is still registered, so the entry stays; removing b next takes the entry with it.
  EXPECT_TRUE(registry.IsRegistered(g));
  registry.UnregisterRefreshableSpecific(g, &b);
  EXPECT_FALSE(registry.IsRegistered(g));
  GameObject& other = engine::CreateObject("Other");
  registry.UnregisterRefreshableSpecific(other, &a);  // not registered: nothing
  registry.RefreshAll();
  EXPECT_TRUE(g_refreshed.empty());
}

TEST_F(RefreshManagerTest, ViewsThatAreGoneAreSkippedAndForgotten) {
  GameObject& gone = engine::CreateObject("Gone");
  Add(gone, "gone");
  GameObject& kept = engine::CreateObject("Kept");
  Add(kept, "kept");
  registry.RegisterRefreshable(gone);
  registry.RegisterRefreshable(kept);
  Destroy(&gone);
  // Destruction takes effect in a frame. Nobody unregisters the object, so the registry has to
  // notice by itself that the view is gone.
  engine.Frame();
  registry.RefreshAll();
  EXPECT_EQ((std::vector<std::string>{"kept"}), g_refreshed);
  EXPECT_EQ(1u, registry.EntryCount());
}

TEST_F(RefreshManagerTest, ABroadcastSurvivesViewsChangingTheRegistry) {
  GameObject& first = engine::CreateObject("First");
  View& f = Add(first, "first");
  GameObject& second = engine::CreateObject("Second");
  Add(second, "second");
  GameObject& late = engine::CreateObject("Late");
  Add(late, "late");
  registry.RegisterRefreshable(first);
  registry.RegisterRefreshable(second);
  f.during = [&] {
    registry.UnregisterRefreshable(second);
    registry.RegisterRefreshable(late);
    // Registering the running view's own object again must neither upset the loop nor get the view
    // asked twice.
    registry.RegisterRefreshable(first);
  };
  registry.RefreshAll();
  // The removed view is not asked; the added one waits for the next broadcast.
  EXPECT_EQ((std::vector<std::string>{"first"}), g_refreshed);
  // The callback is dropped so that the second broadcast leaves the registry as the first one made
  // it.
  f.during = nullptr;
  g_refreshed.clear();
  registry.RefreshAll();
  EXPECT_EQ((std::vector<std::string>{"first", "late"}), g_refreshed);
}

}  // namespace
