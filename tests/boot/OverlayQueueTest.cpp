#include <gtest/gtest.h>

#include <vector>

#include "game/Managers/OverlayRequestQueue.h"

namespace {

// Plays requests against the queue the way the overlays do: a request starts an animation
// when none runs; a finished animation takes on its state and starts the next one.
struct Player {
  OverlayRequestQueue q;
  std::vector<bool> played;
  bool current = false;
  void Request(bool v) {
    q.EnqueueRequest(v);
    Next();
  }
  void Next() {
    if (q._isAnimating) return;
    if (auto n = q.TakeNext()) {
      q._isAnimating = true;
      current = *n;
      played.push_back(*n);
    }
  }
  void Finish() {
    q._isShow = current;
    q._isAnimating = false;
    Next();
  }
};

TEST(OverlayRequestQueue, PlaysOnlyChangesAndKeepsOrder) {
  struct Case {
    const char* name;
    std::vector<int> steps;  // 1 show, 0 hide, -1 the running animation finishes
    std::vector<bool> played;
    bool shownAtEnd;
  };
  const Case cases[] = {
      {"show, show during the opening", {1, 1, -1}, {true}, true},
      {"show, show after the opening", {1, -1, 1}, {true}, true},
      {"hide within the opening waits", {1, 0, -1, -1}, {true, false}, false},
      {"show, hide, show during the opening", {1, 0, 1, -1, -1, -1}, {true, false, true}, true},
      {"hide while hidden", {0}, {}, false},
  };
  for (const Case& c : cases) {
    Player p;
    for (int s : c.steps) s < 0 ? p.Finish() : p.Request(s == 1);
    EXPECT_EQ(p.played, c.played) << c.name;
    EXPECT_EQ(p.q._isShow, c.shownAtEnd) << c.name;
  }
}

}  // namespace
