// A held scene reads null once it is unloaded; listener connections remove themselves
// when they go and do nothing when their source went first.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using engine::ContentRegistry;

namespace {

struct HandlesAndConnections : ::testing::Test {
  HandlesAndConnections() {
    ContentRegistry::Clear();
    ContentRegistry::RegisterScene("Assets/Content/Scenes/One.unity", [] {});
    ContentRegistry::RegisterScene("Assets/Content/Scenes/Two.unity", [] {});
  }
  ~HandlesAndConnections() override { ContentRegistry::Clear(); }
};

TEST_F(HandlesAndConnections, AHeldSceneReadsNullAfterUnload) {
  engine::Engine e;
  ASSERT_TRUE(e.scenes().LoadScene("Assets/Content/Scenes/One"));
  engine::Ref<engine::Scene> one(e.scenes().GetActiveScene());
  ASSERT_TRUE(one);
  EXPECT_EQ(one->name(), "One");
  ASSERT_TRUE(e.scenes().LoadScene("Assets/Content/Scenes/Two"));
  EXPECT_FALSE(one);
  EXPECT_EQ(e.scenes().ActiveSceneName(), "Two");
}

TEST_F(HandlesAndConnections, ConnectionsRemoveTheirListenerWhenTheyGo) {
  engine::Engine e;
  int loads = 0, focus = 0, fired = 0;
  engine::Event<int> event;
  {
    auto sceneConn = e.scenes().ConnectSceneLoaded([&](engine::Scene&, engine::LoadSceneMode) { ++loads; });
    auto focusConn = e.ConnectFocus([&](bool) { ++focus; });
    auto eventConn = event.Connect([&](int v) { fired += v; });
    EXPECT_TRUE(eventConn.connected());
    e.scenes().LoadScene("Assets/Content/Scenes/One");
    e.NotifyFocus(false);
    event.Invoke(2);
    // A moved connection still owns the registration; the moved-from one owns nothing.
    engine::Connection moved = std::move(eventConn);
    EXPECT_FALSE(
        eventConn.connected());  // NOLINT(bugprone-use-after-move): the state after a move is the point
    event.Invoke(3);
  }
  e.scenes().LoadScene("Assets/Content/Scenes/Two");
  e.NotifyFocus(true);
  event.Invoke(100);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(focus, 1);
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(event.listenerCount(), 0u);
}

TEST_F(HandlesAndConnections, AConnectionOutlivingItsSourceDoesNothing) {
  std::optional<engine::Connection> quit, sceneLoaded, onEvent;
  {
    engine::Engine e;
    quit = e.ConnectQuit([] {});
    sceneLoaded = e.scenes().ConnectSceneLoaded([](engine::Scene&, engine::LoadSceneMode) {});
    engine::Event<> event;
    onEvent = event.Connect([] {});
  }
  EXPECT_FALSE(quit->connected());
  quit.reset();  // would touch the freed engine if it still tried
  sceneLoaded.reset();
  onEvent.reset();
}

}  // namespace
