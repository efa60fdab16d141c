#pragma once
// A headless engine with a 1280x720 overlay canvas, its raycaster and an event system,
// plus helpers to build boxes and drive the mouse, touches, keys and the gamepad.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

struct CanvasFixture : ::testing::Test {
  engine::Engine engine;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;

  // desktop: run as a desktop whatever an earlier test left the platform as.
  explicit CanvasFixture(bool desktop = false) {
    if (desktop) engine::Platform::SimulateDesktop();
    engine::Screen::SetSize(1280, 720);
    canvasObject = &engine::CreateUIObject("Canvas");
    canvas = &engine::AddComponentTo<engine::Canvas>(*canvasObject);
    engine::AddComponentTo<engine::CanvasScaler>(*canvasObject);
    engine::AddComponentTo<engine::GraphicRaycaster>(*canvasObject);
    events = &engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
    engine::Canvas::ForceUpdateCanvases();
  }

  // A box centred at (x, y) in screen pixels, size w x h, with an Image.
  engine::GameObject& Box(const std::string& name, float x, float y, float w, float h,
                          engine::Transform* parent = nullptr) {
    engine::GameObject& g =
        engine::CreateUIObject(name, parent ? parent : &engine::TransformOf(*canvasObject));
    engine::RectTransform& rt = *engine::RectTransformOf(g);
    rt.SetSizeDelta(engine::Vector2(w, h));
    rt.SetPosition(engine::Vector3(x, y, 0));
    engine::AddComponentTo<engine::Image>(g);
    return g;
  }

  void Inject(engine::InputEvent e) { engine.input().Inject(std::move(e)); }
  void MouseMove(float x, float y) {
    Inject({engine::InputDevice::Mouse, engine::InputEvent::Kind::Move, "position", x, y});
  }
  void MouseButton(bool down, const char* button = "left") {
    Inject({engine::InputDevice::Mouse, Press(down), button});
  }
  // delta in scroll units (kWheelPerNotch a notch); the event carries notches.
  void Wheel(float delta) {
    Inject({engine::InputDevice::Mouse, engine::InputEvent::Kind::Wheel, "scroll", 0,
            delta / engine::InputState::kWheelPerNotch});
  }
  void Key(const char* key, bool down) { Inject({engine::InputDevice::Keyboard, Press(down), key}); }
  void Pad(const char* control, bool down) { Inject({engine::InputDevice::Gamepad, Press(down), control}); }
  void PadAxis(const char* axis, float value) {
    Inject({engine::InputDevice::Gamepad, engine::InputEvent::Kind::Axis, axis, value});
  }
  void Touch(engine::InputEvent::Kind kind, int id, float x, float y) {
    engine::InputEvent e{engine::InputDevice::Touch, kind, "touch", x, y};
    e.touchId = id;
    Inject(e);
  }
  // A key or button pressed for one frame and released the next.
  void Tap(const char* key, bool gamepad = false) {
    if (gamepad) Pad(key, true);
    else Key(key, true);
    engine.Frame();
    if (gamepad) Pad(key, false);
    else Key(key, false);
    engine.Frame();
  }
  void ClickAt(float x, float y) {
    MouseMove(x, y);
    engine.Frame();
    MouseButton(true);
    engine.Frame();
    MouseButton(false);
    engine.Frame();
  }

 private:
  static engine::InputEvent::Kind Press(bool down) {
    return down ? engine::InputEvent::Kind::Down : engine::InputEvent::Kind::Up;
  }
};
