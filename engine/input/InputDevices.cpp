/*
 * Drains SDL's event queue in the engine's PollInput slot and turns each event into an InputEvent,
 * a quit request, or a focus, pause or screen size change. Install sets the SDL hints and hooks up
 * one Pump, whose Poll hands every event to Translate. On the way, names become those that
 * InputState knows, and positions become screen pixels with the origin at the bottom left. The
 * Pump keeps only what SDL's events don't carry over: open pads, finger numbers and whether the
 * window is minimised.
 */
#include "engine/input/InputDevices.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/input/KeyNames.h"
#include "engine/platform/Log.h"
#include "engine/platform/NativeWindow.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

class Pump {
 public:
  ~Pump() {
    // After an SDL_Quit the pads are already gone with the subsystem.
    if (!controllersUp_ || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // The pads are closed while their subsystem is still up, and only then is it shut down.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void Poll(Engine& engine) {
    SDL_Window* window = NativeWindow();
    // Without a window nothing is polled, so events stay in SDL's queue until one exists.
    if (!window) return;
    if (!controllersUp_) {
      // Opened here, once the window (and SDL's video) exists; attached pads then
      // arrive as added-device events like pads plugged in later.
      controllersUp_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
      if (!controllersUp_) Log::Warning(fmt::format("Game controllers are unavailable: {}", SDL_GetError()));
    }
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) Translate(engine, window, ev);
  }

 private:
  // Window points (origin top-left) to screen pixels (origin bottom-left). In the phone
  // simulation the screen is the phone's, whatever size the window has.
  static Vector2 ToScreen(SDL_Window* window, float x, float y) {
    // Take a 400x300 window on an 800x600 screen: the point (100, 50) scales to (200, 100) and
    // flips to (200, 500). A zero window size falls back to a scale of 1 instead of dividing by
    // zero.
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const float sx = w > 0 ? sw / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? sh / static_cast<float>(h) : 1.0f;
    return {x * sx, sh - y * sy};
  }

  // Maps SDL's finger ids to small numbers that are reused: with 0 and 1 down, lifting 0 makes the
  // next finger 0 again. Without create, an unknown finger gives -1.
  int TouchId(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest id no finger holds, so the first finger down is always touch 0.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
  }

  void Translate(Engine& engine, SDL_Window* window, const SDL_Event& ev) {
    InputState& in = engine.input();
    switch (ev.type) {
      case SDL_QUIT: engine.RequestQuit(); break;
      case SDL_WINDOWEVENT: Window(engine, window, ev.window); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key sends one Down only. Repeated characters still arrive, as SDL_TEXTINPUT
        // events.
        if (ev.key.repeat) break;
        const std::string_view name = KeyNameForScancode(ev.key.keysym.scancode);
        if (name.empty()) break;
        in.Inject({InputDevice::Keyboard,
                   ev.type == SDL_KEYDOWN ? InputEvent::Kind::Down : InputEvent::Kind::Up,
                   std::string(name)});
        break;
      }
      case SDL_TEXTINPUT:
        in.Inject({InputDevice::Keyboard, InputEvent::Kind::Text, ev.text.text});
        break;
      case SDL_TEXTEDITING:
        in.Inject({InputDevice::Keyboard, InputEvent::Kind::Compose, ev.edit.text,
                   static_cast<float>(ev.edit.start)});
        break;
      case SDL_MOUSEMOTION: {
        // Skips mouse events that SDL makes from touches, since the finger events below already
        // report them.
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        const Vector2 p = ToScreen(window, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
        in.Inject({InputDevice::Mouse, InputEvent::Kind::Move, "position", p.x, p.y});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        const char* button = ev.button.button == SDL_BUTTON_LEFT     ? "left"
                             : ev.button.button == SDL_BUTTON_RIGHT  ? "right"
                             : ev.button.button == SDL_BUTTON_MIDDLE ? "middle"
                                                                     : nullptr;
        // Other mouse buttons are dropped here, before the move is injected.
        if (!button) break;
        // The press happens where the button event says, even if no motion came first.
        const Vector2 p = ToScreen(window, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        in.Inject({InputDevice::Mouse, InputEvent::Kind::Move, "position", p.x, p.y});
        in.Inject({InputDevice::Mouse,
                   ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Down : InputEvent::Kind::Up, button});
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With a flipped wheel direction SDL reports the opposite sign, so this turns the values
        // back.
        const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        in.Inject({InputDevice::Mouse, InputEvent::Kind::Wheel, "scroll", ev.wheel.preciseX * flip,
                   ev.wheel.preciseY * flip});
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: {
        // In an added event, which is a device index; in a removed event it is the instance id.
        // The pads are therefore keyed by instance id, asked for after opening.
        SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
        if (!pad) break;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (pads_.count(id)) {
          SDL_GameControllerClose(pad);  // already open: the open added a reference
          break;
        }
        pads_[id] = pad;
        in.Inject({InputDevice::Gamepad, InputEvent::Kind::Connect, "pad"});
        Log::Info(fmt::format("Gamepad connected: {}",
                              SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = pads_.find(ev.cdevice.which);
        // A pad that was never opened here sends no Disconnect, so each one injected follows a
        // Connect.
        if (it == pads_.end()) break;
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        in.Inject({InputDevice::Gamepad, InputEvent::Kind::Disconnect, "pad"});
        Log::Info("Gamepad disconnected");
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const std::string_view name = GamepadButtonName(ev.cbutton.button);
        if (name.empty()) break;
        in.Inject({InputDevice::Gamepad,
                   ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::Down : InputEvent::Kind::Up,
                   std::string(name)});
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        // SDL's range runs from -32768 to 32767, so the lowest value would come out just below -1
        // without the clamp.
        const float raw = std::clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f);
        const char* name = nullptr;
        float v = raw;
        switch (ev.caxis.axis) {
          case SDL_CONTROLLER_AXIS_LEFTX: name = "leftStickX"; break;
          // The sign is flipped on both sticks so that up is positive, matching the screen's
          // upward y.
          case SDL_CONTROLLER_AXIS_LEFTY: name = "leftStickY", v = -raw; break;  // SDL: down is positive
          case SDL_CONTROLLER_AXIS_RIGHTX: name = "rightStickX"; break;
          case SDL_CONTROLLER_AXIS_RIGHTY: name = "rightStickY", v = -raw; break;
          case SDL_CONTROLLER_AXIS_TRIGGERLEFT: name = "leftTrigger"; break;
          case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: name = "rightTrigger"; break;
          default: break;
        }
        if (name) in.Inject({InputDevice::Gamepad, InputEvent::Kind::Axis, name, v});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Only a finger going down may claim a number; a move or lift from an unknown finger is
        // ignored.
        const int id = TouchId(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (id < 0) break;
        const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
        // SDL gives finger positions as fractions of the window, so they scale by the screen size
        // directly: y 0.25 on a screen 800 high becomes 600.
        InputEvent e{InputDevice::Touch,
                     ev.type == SDL_FINGERDOWN ? InputEvent::Kind::Down
                     : ev.type == SDL_FINGERUP ? InputEvent::Kind::Up
                                               : InputEvent::Kind::Move,
                     "touch", ev.tfinger.x * sw, (1.0f - ev.tfinger.y) * sh};
        e.touchId = id;
        in.Inject(e);
        // The number is freed only after the Up event has been sent with it.
        if (ev.type == SDL_FINGERUP) fingers_.erase(ev.tfinger.fingerId);
        break;
      }
      default: break;
    }
  }

  void Window(Engine& engine, SDL_Window* window, const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (!Platform::IsMobile()) {
          int pw = 0, ph = 0;
          // Asks for pixels, not window points, as the two differ on high-density displays.
          SDL_GetWindowSizeInPixels(window, &pw, &ph);
          Screen::SetSize(pw, ph);
        }
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: engine.NotifyFocus(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: engine.NotifyFocus(false); break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // The flag pairs the notifications: repeated minimise events pause once, and a window
        // shown or maximised without being minimised first sends no resume.
        if (!minimised_) {
          minimised_ = true;
          engine.NotifyPause(true);
        }
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        if (minimised_) {
          minimised_ = false;
          engine.NotifyPause(false);
        }
        break;
      default: break;
    }
  }

  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  // Holds just the fingers now down, each with the touch number it keeps until it lifts.
  std::map<SDL_FingerID, int> fingers_;
  bool controllersUp_ = false;
  bool minimised_ = false;
};

}  // namespace

void InputDevices::Install(Engine& engine) {
  // Touches and the mouse stay separate devices: SDL would otherwise copy each into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  auto pump = std::make_shared<Pump>();
  // The hook's shared pointer keeps the Pump alive after Install returns. The engine is captured
  // by reference, so it must outlive the hook.
  engine.AddSlotHook(FrameSlot::PollInput, [pump, &engine] { pump->Poll(engine); });
}

}  // namespace engine
