// Listener lists: order, and what listeners may do to the list while it is invoked.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Log.h"

namespace {

using IntEvent = engine::Event<int>;

// Pins down how a listener list behaves when it is invoked, changed, copied, moved or destroyed.
// AddListener returns an id that RemoveListener takes back, and listeners record their calls in
// locals so that order and count can be compared. Several tests change the list from inside
// Invoke: additions wait for the next Invoke, while a removed listener that has not run yet is
// skipped at once.
TEST(Event, ListenersRunInOrderAndRemovedOnesNoLonger) {
  IntEvent e;
  std::vector<std::string> calls;
  const int a = e.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
  e.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  EXPECT_EQ(e.AddListener(nullptr), 0);  // an empty function is not a listener
  e.Invoke(1);
  EXPECT_TRUE(e.RemoveListener(a));
  EXPECT_FALSE(e.RemoveListener(a));
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
  e.RemoveAllListeners();
  EXPECT_EQ(e.listenerCount(), 0u);
}

TEST(Event, ChangesDuringInvokeApplyFromTheNextOne) {
  IntEvent e;
  std::vector<std::string> calls;
  int later = 0;
  int self = 0;
  e.AddListener([&](int) {
    calls.push_back("adder");
    // Zero marks "not added yet", which works because AddListener returns 0 only for an empty
    // function here. The check keeps the second Invoke from adding another.
    if (later == 0) later = e.AddListener([&](int) { calls.push_back("added"); });
  });
  // Removing itself must not destroy the function that is running.
  auto captured = std::make_shared<std::string>("self");
  // self is captured by reference because its id exists only once AddListener has returned.
  self = e.AddListener([&, captured](int) {
    e.RemoveListener(self);
    calls.push_back(*captured);
  });
  int victim = 0;
  e.AddListener([&](int) {
    calls.push_back("remover");
    e.RemoveListener(victim);
  });
  victim = e.AddListener([&](int) { calls.push_back("victim"); });
  // The listener's copy is now the last owner of the string, so reading it after the self-removal
  // would touch freed memory if the function were destroyed early.
  captured.reset();

  e.Invoke(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "self", "remover"}));
  EXPECT_EQ(e.listenerCount(), 3u);  // adder, remover, added
  calls.clear();
  e.Invoke(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "remover", "added"}));
}

TEST(Event, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  engine::LogCapture capture;
  IntEvent e;
  int after = 0;
  e.AddListener([](int) { throw std::runtime_error("socket closed"); });
  // An int is not a std::exception, so catching that type alone would let this one escape from
  // Invoke.
  e.AddListener([](int) { throw 42; });
  e.AddListener([&](int v) { after += v; });
  e.Invoke(5);
  EXPECT_EQ(after, 5);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "socket closed"));
  EXPECT_EQ(capture.Messages().size(), 2u);
}

TEST(Event, DestroyingTheEventDuringInvokeStopsIt) {
  auto owner = std::make_unique<IntEvent>();
  int calls = 0;
  owner->AddListener([&](int) {
    ++calls;
    // Frees the event while its own Invoke is on the stack; the second listener must then not run.
    owner.reset();
  });
  owner->AddListener([&](int) { ++calls; });
  owner->Invoke(0);  // would read freed memory if the list lived in the event itself
  EXPECT_EQ(calls, 1);
}

TEST(Event, CopiesAreIndependentAndMovesKeepTheListeners) {
  IntEvent a;
  int hits = 0;
  const int id = a.AddListener([&](int) { ++hits; });
  IntEvent copy = a;
  // The id from the original also works on the copy, and removing it there leaves the original's
  // listener in place.
  copy.RemoveListener(id);
  a.Invoke(0);
  copy.Invoke(0);
  EXPECT_EQ(hits, 1);

  IntEvent moved = std::move(a);
  moved.Invoke(0);
  EXPECT_EQ(hits, 2);
  EXPECT_TRUE(moved.RemoveListener(id));
}

}  // namespace
