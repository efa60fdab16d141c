#pragma once
// Lets at most one UIButtonEx click through per frame, so two buttons pressed by one tap
// (overlapping, or a double event) cannot both act.
#include <cstdint>
#include <functional>

#include "game/HalcyFramework/Base/SceneSingleton.h"

namespace Halcy {

class UIEventManager : public SceneSingleton<UIEventManager> {
 public:
  std::int32_t _click_action_count = 0;

  // Runs the action unless a click was already handled this frame.
  void OnPointerClick(const std::function<void()>& action);

 protected:
  void Update() override { _click_action_count = 0; }
  // Before the UI's handlers, so the reset never lands between two clicks of one frame.
  int ExecutionOrder() const override { return -1000; }
};

}  // namespace Halcy
