// A headless engine with a 1280x720 overlay canvas, its raycaster and an event system,
// plus helpers to build boxes and drive the mouse, touches, keys and the gamepad.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputState.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace uitest {

using namespace engine;

// Writes the name of every event it receives.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void Add(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

struct UiFixture : ::testing::Test {
  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;

  UiFixture() {
    Screen::SetSize(1280, 720);
    canvasObject = &GameObject::CreateUI("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<GraphicRaycaster>();
    events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Canvas::ForceUpdateCanvases();
  }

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
  // delta in scroll units (kWheelPerNotch a notch); the event carries notches.
  void Wheel(float delta) {
    Inject({InputDevice::Mouse, InputEvent::Kind::Wheel, "scroll", 0, delta / InputState::kWheelPerNotch});
  }
  void Key(const char* key, bool down) {
    Inject({InputDevice::Keyboard, down ? InputEvent::Kind::Down : InputEvent::Kind::Up, key});
  }
  void Pad(const char* control, bool down) {
    Inject({InputDevice::Gamepad, down ? InputEvent::Kind::Down : InputEvent::Kind::Up, control});
  }
  void Touch(InputEvent::Kind kind, int id, float x, float y) {
    InputEvent e{InputDevice::Touch, kind, "touch", x, y};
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
};

}  // namespace uitest
