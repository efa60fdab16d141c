#pragma once
// The device layer: while a native window exists, the engine's input slot drains SDL's
// event queue into InputState events (keyboard, mouse, game controllers through SDL's
// controller database with hot-plug, touches) and turns window events into the
// engine's notifications: close -> quit, resize -> Screen::SetSize, focus gained or
// lost -> NotifyFocus, minimised and restored -> NotifyPause. Without a window it does
// nothing, so headless runs and tests see only injected input.
namespace engine {

class Engine;

class InputDevices {
 public:
  // Hooks the device layer into the engine's input slot; the hook lives with the engine.
  static void Install(Engine& engine);
};

}  // namespace engine
