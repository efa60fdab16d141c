// A headless engine with a 1280x720 overlay canvas and an event system, mouse and touch
// injection, a record of the clips popups and buttons ask for, and popup builders.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AudioClip.h"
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
#include "game/Sound/UIClipPlayer.h"

namespace popuptest {

using namespace engine;

// Turns test calls into input events and engine frames, and the sounds that popups ask for into a
// list of names. An injected event is followed by a frame step, so a press and its release are
// handled in different frames. The constructor builds the canvas with its raycaster and the event
// system, so that boxes can be hit by the pointer. It also sets an observer on UIClipPlayer that
// fills `clips`; the destructor takes the observer away again.
inline UIClipPlayer::Clip MakeClip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  return clip;
}

struct PopupFixture : ::testing::Test {
  // Declared first, so it exists before the constructor body creates objects and is destroyed
  // after the other members.
  Engine engine;
  GameObject* canvasObject = nullptr;
  EventSystem* events = nullptr;
  std::vector<std::string> clips;

  PopupFixture() {
    Platform::SimulateDesktop();
    Screen::SetSize(1280, 720);
    canvasObject = &engine::CreateUIObject("Canvas");
    engine::AddComponentTo<Canvas>(*canvasObject);
    engine::AddComponentTo<CanvasScaler>(*canvasObject);
    engine::AddComponentTo<GraphicRaycaster>(*canvasObject);
    events = &engine::AddComponentTo<EventSystem>(engine::CreateObject("EventSystem"));
    Canvas::ForceUpdateCanvases();
    // The observer holds `this`, so it has to be cleared before `clips` goes; the destructor body
    // does that ahead of member destruction.
    UIClipPlayer::SetObserver([this](const UIClipPlayer::Clip& c) { clips.push_back(c->name); });
  }
  ~PopupFixture() override {
    UIClipPlayer::SetObserver(nullptr);
    Platform::SimulateDesktop();
  }

  // Without a parent the box hangs under the canvas. The position is set in world space after
  // parenting, so (640, 360) is the screen centre even for a nested box. The Image gives the
  // raycaster something to hit.
  GameObject& Box(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
    GameObject& g = engine::CreateUIObject(name, parent ? parent : &engine::TransformOf(*canvasObject));
    engine::RectTransformOf(g)->SetSizeDelta(Vector2(w, h));
    engine::RectTransformOf(g)->SetPosition(Vector3(x, y, 0));
    engine::AddComponentTo<Image>(g);
    return g;
  }

  void Step(float seconds = 1.0f / 60) { engine.Frame(seconds); }
  void Inject(InputEvent e) { engine.input().Inject(std::move(e)); }
  void MouseMove(float x, float y) { Inject({InputDevice::Mouse, InputEvent::Kind::Move, "position", x, y}); }
  // The button event carries no position, so MouseMove has to come first.
  void MouseButton(bool down) {
    Inject({InputDevice::Mouse, down ? InputEvent::Kind::Down : InputEvent::Kind::Up, "left"});
  }
  // Moves there, presses and releases, a frame each.
  void Click(float x, float y) {
    MouseMove(x, y);
    Step();
    MouseButton(true);
    Step();
    MouseButton(false);
    Step();
  }
  void Touch(InputEvent::Kind kind, int id, float x, float y) {
    InputEvent e{InputDevice::Touch, kind, "touch", x, y};
    e.touchId = id;
    Inject(e);
  }
  // Needs no move beforehand, because a touch event brings its position along. Both events use id
  // 0 so that the release belongs to the press.
  void Tap(float x, float y) {
    Touch(InputEvent::Kind::Down, 0, x, y);
    Step();
    Touch(InputEvent::Kind::Up, 0, x, y);
    Step();
  }
};

}  // namespace popuptest
