#pragma once
// The UI's input hub: each frame (in its Update, before other behaviours) it raycasts
// the pointers over every canvas and sends pointer events, and sends navigation events
// to the selected object. One is current at a time: the first enabled one.
//
// Pointers: the mouse (ids -1 left, -2 right, -3 middle) and every touch (its id); a
// frame with touches skips the mouse, and so do later frames until the mouse itself
// reports again, so a phone's mouse-made touches are neither doubled nor left hovering.
// A press sends pointer down to the nearest handler above the hit object (or remembers
// the nearest click handler), and initialize-potential-drag to the nearest drag
// handler. Moving the pointer past pixelDragThreshold (squared distance from the press)
// begins the drag; from then the press object gets pointer up and loses its click when
// it is not the drag object itself. Release sends pointer up, then click (when the press
// object is the click handler under the pointer and still eligible) or drop, then end
// drag. Enter and exit go to every object from the hovered one up to the common
// ancestor. The wheel (120 a notch) sends scroll to the nearest scroll handler.
//
// Navigation (sendNavigationEvents): arrows, tab, d-pad and the left stick send move
// (again after repeatDelay, then inputActionsPerSecond while held); enter or gamepad
// south sends submit, escape or gamepad east cancel. With nothing selected, navigation
// input selects firstSelectedGameObject.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystems/AxisEventData.h"
#include "engine/ui/EventSystems/BaseEventData.h"
#include "engine/ui/EventSystems/PointerEventData.h"
#include "engine/ui/EventSystems/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class InputState;

class EventSystem : public UIBehaviour {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  static EventSystem* current();

  // Pixels the pointer must travel from the press before a drag begins.
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int value) { pixelDragThreshold_ = value < 0 ? 0 : value; }
  bool sendNavigationEvents() const { return sendNavigationEvents_; }
  void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }
  GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
  void SetFirstSelectedGameObject(GameObject* value) { firstSelected_ = value; }
  float repeatDelay() const { return repeatDelay_; }
  void SetRepeatDelay(float value) { repeatDelay_ = value; }
  float inputActionsPerSecond() const { return inputActionsPerSecond_; }
  void SetInputActionsPerSecond(float value) { inputActionsPerSecond_ = value; }

  // The selected object; null when none or when it was destroyed.
  GameObject* currentSelectedGameObject() const;
  // Sends deselect to the old object and select to the new one. Ignored (with a log
  // line) when called from inside a select or deselect handler.
  void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);
  bool alreadySelecting() const { return selecting_; }

  // Every raycaster's hits at the screen point, topmost first.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
  // Whether the pointer (a mouse id or a touch id) is over a UI element.
  bool IsPointerOverGameObject(int pointerId = kMouseLeftId) const;
  // The last event data of a pointer; null when it has none.
  PointerEventData* GetPointerEventData(int pointerId) const;

  // One frame of event processing from an input state (Update calls it with the engine's).
  void Process(const InputState& input);

 protected:
  int ExecutionOrder() const override { return -1000; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  PointerEventData& PointerData(int id, bool& created);
  void Raycast(PointerEventData& data);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
  void ProcessMouse(const InputState& input);
  void ProcessTouches(const InputState& input);
  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject(const InputState& input);
  bool SendSubmitEventToSelectedObject(const InputState& input);

  int pixelDragThreshold_ = 10;
  bool sendNavigationEvents_ = true;
  float repeatDelay_ = 0.5f;
  float inputActionsPerSecond_ = 10.0f;
  Ref<GameObject> firstSelected_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  std::vector<RaycastResult> hits_;
  // Navigation repeat state.
  Vector2 lastMove_;
  int consecutiveMoves_ = 0;
  double prevActionTime_ = 0.0;
};

}  // namespace engine
