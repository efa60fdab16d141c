// A headless engine with a 1280x720 overlay canvas, its raycaster and an event system,
// the helpers that inject mouse, keyboard, gamepad and touch input, and a log recorder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputState.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace frameinput {

using namespace engine;

struct LogRecorder {
  std::vector<LogMessage> lines;
  int id;
  LogRecorder() : id(Log::AddListener([this](const LogMessage& m) { lines.push_back(m); })) {}
  ~LogRecorder() { Log::RemoveListener(id); }
  int Count(const std::string& part, LogType type) const {
    int n = 0;
    for (const LogMessage& m : lines)
      if (m.type == type && m.text.find(part) != std::string::npos) ++n;
    return n;
  }
};

struct InputFixture : ::testing::Test {
  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  LogRecorder log;

  InputFixture() {
    Platform::SimulateDesktop();
    Screen::SetSize(1280, 720);
    canvasObject = &GameObject::CreateUI("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<GraphicRaycaster>();
    events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Canvas::ForceUpdateCanvases();
  }
  ~InputFixture() override { Platform::SimulateDesktop(); }

  // A box centred at (x, y) in screen pixels, size w x h, with an Image.
  GameObject& Box(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
    GameObject& g = GameObject::CreateUI(name, parent ? parent : &canvasObject->transform());
    RectTransform& rt = *g.rectTransform();
    rt.SetSizeDelta(Vector2(w, h));
    rt.SetPosition(Vector3(x, y, 0));
    g.AddComponent<Image>();
    return g;
  }

  void Inject(InputEvent e) { engine.input().Inject(std::move(e)); }
  void MouseMove(float x, float y) { Inject({InputDevice::Mouse, InputEvent::Kind::Move, "position", x, y}); }
  void MouseButton(bool down, const char* button = "left") {
    Inject({InputDevice::Mouse, down ? InputEvent::Kind::Down : InputEvent::Kind::Up, button});
  }
  void Key(const char* key, bool down) {
    Inject({InputDevice::Keyboard, down ? InputEvent::Kind::Down : InputEvent::Kind::Up, key});
  }
  void Pad(const char* control, bool down) {
    Inject({InputDevice::Gamepad, down ? InputEvent::Kind::Down : InputEvent::Kind::Up, control});
  }
  void PadAxis(const char* axis, float value) {
    Inject({InputDevice::Gamepad, InputEvent::Kind::Axis, axis, value});
  }
  void Touch(InputEvent::Kind kind, int id, float x, float y) {
    InputEvent e{InputDevice::Touch, kind, "touch", x, y};
    e.touchId = id;
    Inject(e);
  }
};

}  // namespace frameinput
