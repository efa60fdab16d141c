#pragma once
// Input-wide services on top of the current engine's InputState: every live action,
// the device last used, pointer warps and the hardware cursor image. Main thread only.
#include <vector>

#include "engine/core/InputState.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

namespace engine {

class InputAction;

class InputSystem {
 public:
  // Every enabled action, in creation order.
  static std::vector<Ref<InputAction>> ListEnabledActions();
  // The kind of device the player touched last (keyboard without an engine).
  static InputDevice lastUsedDevice();
  static bool IsDevicePresent(InputDevice device);

  // Puts the mouse pointer at a screen position (origin bottom-left), for the game's
  // input state and the system pointer alike, without counting as mouse movement.
  // Nothing on a phone, which has no pointer.
  static void WarpMouse(Vector2 screenPosition);

  // The hardware cursor from a sprite's pixels (its rect of the texture) with the click
  // point in sprite pixels from the top-left. False when the sprite has no pixels.
  static bool SetCursorImage(const Sprite& sprite, Vector2 hotspot);

 private:
  friend class InputAction;
  static void Register(InputAction* action);
  static void Unregister(InputAction* action);
};

}  // namespace engine
