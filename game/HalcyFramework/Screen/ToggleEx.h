#pragma once
// ToggleEx: a toggle with a settable action, a one-shot mode (once on, it cannot be clicked
// again) and state changes that skip the listeners.
#include <functional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/ui/Toggle.h"

class ToggleEx : public engine::Toggle {
 public:
  using Action = std::function<void(bool)>;

  bool IsOnce = false;
  Action ToggleAction;

  void SetToggleAction(Action action);
  // Adds one more value-changed listener on every call.
  void SetAction(const Action& action);
  // The state without notifying the listeners; the stored action is still told.
  void SetOnStateWithoutNotify(bool b);
  void SetOnStateWithoutNotifyNAction();
  // The value-changed notification with true, the state untouched.
  void SetForcedInvokeAction();

 private:
  std::vector<engine::Connection> listeners_;
};
