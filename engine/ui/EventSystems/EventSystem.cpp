/*
 * Turns each frame's input into UI events for the objects under the pointers and for the selected
 * object. Process handles touches or the mouse first, then navigation. Each pointer id has a
 * PointerEventData that persists between frames and carries its hover, press and drag state
 * through raycast, ProcessPress, ProcessMove and ProcessDrag. Navigation events go to the selected
 * object, and one that is used stops the steps after it. Handlers run synchronously and may change
 * the scene, so objects kept between calls are held as Refs.
 */
#include "engine/ui/EventSystems/EventSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/ActiveRegistry.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/EventSystems/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

namespace {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

constexpr double kDoubleClickTime = 0.3;

// Walks up from a and returns the first ancestor that b shares. Each object counts as its own
// ancestor, so a parent and its child give the parent; separate trees give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* ta = &a->transform(); ta; ta = ta->parent())
    for (Transform* tb = &b->transform(); tb; tb = tb->parent())
      if (ta == tb) return &ta->gameObject();
  return nullptr;
}

MoveDirection DetermineMoveDirection(Vector2 v, float deadZone) {
  if (v.sqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Checks a key and two spellings of the pad control, either for a press that began this frame or
// for one being held.
bool KeyOrPad(const InputState& in, const char* key, const char* pad, const char* padPath, bool thisFrame) {
  if (thisFrame)
    return in.WasPressedThisFrame(InputDevice::Keyboard, key) ||
           in.WasPressedThisFrame(InputDevice::Gamepad, pad) ||
           in.WasPressedThisFrame(InputDevice::Gamepad, padPath);
  return in.IsPressed(InputDevice::Keyboard, key) || in.IsPressed(InputDevice::Gamepad, pad) ||
         in.IsPressed(InputDevice::Gamepad, padPath);
}

}  // namespace

EventSystem* EventSystem::current() {
  for (EventSystem* e : ActiveRegistry<EventSystem>::Snapshot())
    if (e->isActiveAndEnabled()) return e;
  return nullptr;
}

void EventSystem::OnEnable() { ActiveRegistry<EventSystem>::Add(this); }

void EventSystem::OnDisable() {
  // Pointers held by this system end cleanly: hovered objects get their exits.
  for (auto& [id, data] : pointers_) HandlePointerExitAndEnter(*data, nullptr);
  // The map owns the pointer data, so a pointer obtained from GetPointerEventData is invalid after
  // this.
  pointers_.clear();
  ActiveRegistry<EventSystem>::Remove(this);
}

void EventSystem::Update() {
  // With several systems enabled, just the current one reads input; otherwise one click would be
  // delivered more than once.
  if (current() != this) return;
  Process(Engine::Current().input());
}

GameObject* EventSystem::currentSelectedGameObject() const { return selected_.Get(); }

// Moves the selection and tells both sides. OnDeselect runs while selected_ is still the old
// object, and OnSelect after it has become the new one; data.selectedObject follows the same
// switch. Passing null clears the selection, and selecting the current object again sends nothing.
void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
  if (selecting_) {
    Log::Error("EventSystem: a selection was asked for while one is being made; ignored");
    return;
  }
  if (selected_.Get() == selected) return;
  // While this is set, a handler's own attempt to select is refused. Without it, a selection made
  // inside OnDeselect would be overwritten when the outer call resumes.
  selecting_ = true;
  BaseEventData local;
  BaseEventData& data = eventData ? *eventData : local;
  data.selectedObject = selected_;
  Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = selected;
  data.selectedObject = selected_;
  Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  int index = 0;
  for (GraphicRaycaster* r : GraphicRaycaster::ActiveRaycasters()) {
    // Raycasters append to a shared list, so the size beforehand marks where this one's hits begin
    // and which entries to stamp with its index.
    const std::size_t before = results.size();
    r->Raycast(screenPoint, results);
    for (std::size_t i = before; i < results.size(); ++i) results[i].raycasterIndex = index;
    ++index;
  }
  SortRaycastResults(results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerEventData(pointerId);
  return data && data->pointerEnter.IsAlive();
}

PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

// Finds or makes the record for a pointer id. The created flag tells the caller there is no
// earlier position, so the first delta must be zero instead of a jump from the origin.
PointerEventData& EventSystem::PointerData(int id, bool& created) {
  auto& slot = pointers_[id];
  created = !slot;
  if (!slot) {
    slot = std::make_unique<PointerEventData>();
    slot->pointerId = id;
  }
  return *slot;
}

void EventSystem::Raycast(PointerEventData& data) {
  // hits_ is a member so its storage is reused from frame to frame. The front entry after sorting
  // becomes the pointer's target.
  RaycastAll(data.position, hits_);
  if (hits_.empty()) data.pointerCurrentRaycast.Clear();
  else data.pointerCurrentRaycast = hits_.front();
}

void EventSystem::Process(const InputState& input) {
  // After a touch, the mouse waits for its own next event: on a phone the platform makes
  // touches from the mouse, and the pointer left where the finger lifted must not hover.
  if (!input.touches().empty()) ProcessTouches(input);
  else if (input.lastDevice() != InputDevice::Touch) ProcessMouse(input);
  if (!sendNavigationEvents_) return;
  // The selected object's update event goes first, so a handler that uses it keeps the same keys
  // from also moving the selection or submitting. A used move likewise holds back submit and
  // cancel.
  bool used = SendUpdateEventToSelectedObject();
  if (!used) used = SendMoveEventToSelectedObject(input);
  if (!used) SendSubmitEventToSelectedObject(input);
}

void EventSystem::ProcessMouse(const InputState& input) {
  bool created = false;
  PointerEventData& left = PointerData(kMouseLeftId, created);
  const Vector2 position = input.mousePosition();
  left.delta = created ? Vector2(0, 0) : position - left.position;
  left.position = position;
  left.scrollDelta = Vector2(0.0f, input.mouseWheel());
  left.button = PointerEventData::InputButton::Left;
  Raycast(left);
  // One raycast serves all three buttons. The copy keeps the hit for the other buttons and for
  // scrolling after the left button's handlers have run.
  const RaycastResult hit = left.pointerCurrentRaycast;

  // Press comes before drag because it is what sets pointerDrag and the press position that
  // ProcessDrag reads.
  ProcessPress(left, input.WasPressedThisFrame(InputDevice::Mouse, "left"),
               input.WasReleasedThisFrame(InputDevice::Mouse, "left"), false);
  ProcessMove(left);
  ProcessDrag(left);

  const struct {
    int id;
    const char* control;
    PointerEventData::InputButton button;
  } others[] = {{kMouseRightId, "right", PointerEventData::InputButton::Right},
                {kMouseMiddleId, "middle", PointerEventData::InputButton::Middle}};
  for (const auto& o : others) {
    PointerEventData& data = PointerData(o.id, created);
    data.delta = created ? Vector2(0, 0) : position - data.position;
    data.position = position;
    data.button = o.button;
    data.pointerCurrentRaycast = hit;
    // Hover belongs to the left pointer. Sharing its target keeps a right or middle release from
    // seeing a mismatch in ProcessPress and sending a second set of enter events.
    data.pointerEnter = left.pointerEnter;
    ProcessPress(data, input.WasPressedThisFrame(InputDevice::Mouse, o.control),
                 input.WasReleasedThisFrame(InputDevice::Mouse, o.control), false);
    ProcessDrag(data);
  }

  if (left.IsScrolling()) {
    ExecuteHierarchy<IScrollHandler>(hit.gameObject.Get(), [&](IScrollHandler& h) { h.OnScroll(left); });
  }
}

void EventSystem::ProcessTouches(const InputState& input) {
  // The input state changes only at the start of a frame, so handlers cannot alter it here.
  for (const TouchState& t : input.touches()) {
    bool created = false;
    PointerEventData& data = PointerData(t.id, created);
    data.delta = (created || t.began) ? Vector2(0, 0) : t.position - data.position;
    data.position = t.position;
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = Vector2(0, 0);
    Raycast(data);
    ProcessPress(data, t.began, t.ended, true);
    if (!t.ended) {
      ProcessMove(data);
      ProcessDrag(data);
    } else {
      // The record goes with the finger, so a later touch with the same id starts without old
      // press or hover state.
      pointers_.erase(t.id);
    }
  }
}

// Clears the selection when the press lands outside it. The object selected next is left to the
// press handlers; pressing a child whose select handler is the selected object changes nothing.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
  GameObject* selectHandler = GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr, &data);
}

// Handles both edges of a button or finger. Press runs before release, so a tap that begins and
// ends within one frame still gets its down, up and click from a single call.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2(0, 0);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo, data);
    // A new finger had no hover before it touched, so the enter events are sent here, ahead of
    // OnPointerDown.
    if (isTouch && data.pointerEnter.Get() != currentOverGo) {
      HandlePointerExitAndEnter(data, currentOverGo);
      data.pointerEnter = currentOverGo;
    }
    GameObject* newPressed = ExecuteHierarchy<IPointerDownHandler>(
        currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not pointer-down must still be recorded as pressed,
    // because the release compares pointerPress with the click handler.
    if (!newPressed) newPressed = GetEventHandler<IPointerClickHandler>(currentOverGo);
    const double now = Time::unscaledTime();
    if (newPressed && newPressed == data.pointerPress.Get() && now - data.clickTime < kDoubleClickTime)
      ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = static_cast<float>(now);
    data.pointerPress = newPressed;
    data.rawPointerPress = currentOverGo;
    // Looked up apart from the pressed object, so a press on a clickable child can still drag a
    // parent that handles drags.
    data.pointerDrag = GetEventHandler<IDragHandler>(currentOverGo);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(data);
    });
  }
  if (released) {
    // The up event goes to the pressed object wherever the pointer is released. A click also needs
    // the same click handler under the pointer and a press that no drag has taken over.
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(currentOverGo);
    if (data.pointerPress.Get() && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
      Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag.Get() && data.dragging) {
      // The drop is sent before OnEndDrag and before pointerDrag is cleared, so the receiver can
      // still see what was dragged.
      ExecuteHierarchy<IDropHandler>(currentOverGo, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag.Get() && data.dragging)
      Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (isTouch) {
      // A lifted finger hovers nothing.
      HandlePointerExitAndEnter(data, nullptr);
    } else if (currentOverGo != data.pointerEnter.Get()) {
      // Two steps on purpose: null sends exits to everything hovered and empties the record, then
      // the new target's whole chain is entered.
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, currentOverGo);
    }
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

// Starts or continues a drag once the pointer moves. OnBeginDrag is followed by the first OnDrag
// in the same call.
void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag.Get()) return;
  if (!data.dragging) {
    // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) gives 36 + 64
    // = 100 and starts the drag.
    const float threshold = static_cast<float>(pixelDragThreshold_);
    const bool start = !data.useDragThreshold ||
                       (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (!start) return;
    Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // An object that is both pressed and dragged keeps its press, so releasing over it can still
  // click.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    // The drag takes over: the pressed object is released without a click.
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover to a new target, telling only the objects whose state changes. Going from A/B/C
// to A/B/D sends an exit to C and an enter to D, while A and B hear nothing. A null target ends
// the hover entirely.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
  // A destroyed hover target also reads null here: what remains of the hovered list gets exits,
  // and the new target is then entered as if from nothing.
  if (!newEnterTarget || !data.pointerEnter.Get()) {
    // The list is moved out before the loop, so handlers that touch data.hovered cannot disturb
    // the iteration.
    const auto hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const Ref<GameObject>& h : hovered)
      Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    if (!newEnterTarget) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnterTarget) return;
  GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
  if (GameObject* old = data.pointerEnter.Get()) {
    // Parents are gathered first: an exit handler may re-parent.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = &old->transform(); t && (!commonRoot || &commonRoot->transform() != t);
         t = t->parent())
      chain.emplace_back(&t->gameObject());
    for (const Ref<GameObject>& g : chain) {
      Execute<IPointerExitHandler>(g.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
      std::erase(data.hovered, g);
    }
  }
  data.pointerEnter = newEnterTarget;
  // The new ancestors are gathered before any handler runs and entered from the target outwards,
  // stopping below the shared ancestor.
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = &newEnterTarget->transform(); t && &t->gameObject() != commonRoot; t = t->parent())
    chain.emplace_back(&t->gameObject());
  for (const Ref<GameObject>& g : chain) {
    Execute<IPointerEnterHandler>(g.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.push_back(g);
  }
}

// Sent every frame while something is selected. The returned flag lets that object claim the
// frame's navigation input.
bool EventSystem::SendUpdateEventToSelectedObject() {
  GameObject* selected = selected_.Get();
  if (!selected) return false;
  BaseEventData data;
  data.selectedObject = selected;
  Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  return data.used();
}

// Merges stick, d-pad, arrow keys and tab into one direction and limits how often a held direction
// repeats. A true result means a handler used the event.
bool EventSystem::SendMoveEventToSelectedObject(const InputState& input) {
  auto axisOf = [&](const char* name) { return input.Axis(name); };
  Vector2 move(axisOf("leftStickX"), axisOf("leftStickY"));
  // Each axis is cut off separately, so a stick pushed right with a slight tilt counts as purely
  // horizontal.
  if (std::fabs(move.x) < 0.5f) move.x = 0.0f;
  if (std::fabs(move.y) < 0.5f) move.y = 0.0f;
  const bool right = KeyOrPad(input, "right", "dpadRight", "dpad/right", false);
  const bool leftHeld = KeyOrPad(input, "left", "dpadLeft", "dpad/left", false);
  const bool up = KeyOrPad(input, "up", "dpadUp", "dpad/up", false);
  const bool down = KeyOrPad(input, "down", "dpadDown", "dpad/down", false);
  // Keys and d-pad override the stick. With opposite directions held, left wins over right and
  // down over up, as the later assignment.
  if (right) move.x = 1.0f;
  if (leftHeld) move.x = -1.0f;
  if (up) move.y = 1.0f;
  if (down) move.y = -1.0f;
  bool buttonDown = KeyOrPad(input, "right", "dpadRight", "dpad/right", true) ||
                    KeyOrPad(input, "left", "dpadLeft", "dpad/left", true) ||
                    KeyOrPad(input, "up", "dpadUp", "dpad/up", true) ||
                    KeyOrPad(input, "down", "dpadDown", "dpad/down", true);
  if (input.WasPressedThisFrame(InputDevice::Keyboard, "tab")) {
    // Tab walks forward (down), shift-tab back (up).
    const bool shift = input.IsPressed(InputDevice::Keyboard, "leftShift") ||
                       input.IsPressed(InputDevice::Keyboard, "rightShift");
    move = Vector2(0.0f, shift ? 1.0f : -1.0f);
    buttonDown = true;
  }
  const bool stickNow = std::fabs(move.x) > 0.0f || std::fabs(move.y) > 0.0f;
  // Returning to rest clears the repeat state, so the next push acts at once.
  if (!stickNow) {
    consecutiveMoves_ = 0;
    lastMove_ = Vector2(0, 0);
    return false;
  }
  if (lastMove_.sqrMagnitude() == 0.0f) buttonDown = true;  // the stick just left its dead zone

  const double now = Time::unscaledTime();
  // The dot product is positive for the same general direction: right then right gives 1, right
  // then up 0, right then left -1.
  const bool similarDir = Vector2::Dot(move, lastMove_) > 0.0f;
  bool allow = buttonDown;
  if (!allow) {
    // The first repeat waits for the longer delay and later ones follow the rate. With a delay of
    // 0.5 s and 10 actions per second, a held key acts at 0, then just after 0.5, 0.6 and 0.7 s.
    if (similarDir && consecutiveMoves_ == 1) allow = now > prevActionTime_ + repeatDelay_;
    else
      allow = now > prevActionTime_ +
                        1.0 / static_cast<double>(inputActionsPerSecond_ > 0 ? inputActionsPerSecond_ : 1);
  }
  if (!allow) return false;

  AxisEventData data;
  data.moveVector = move;
  // A lone stick axis at 0.55 passes the 0.5 cut but not this one (0.3025 against 0.36). It
  // returns without touching lastMove_, so a stick coming from rest still acts at once when it
  // goes further.
  data.moveDir = DetermineMoveDirection(move, 0.6f);
  if (data.moveDir == MoveDirection::None) {
    consecutiveMoves_ = 0;
    return false;
  }
  GameObject* selected = selected_.Get();
  // With nothing selected, the first move just selects the starting object; no move event is sent
  // for it.
  if (!selected && firstSelected_.Get()) {
    SetSelectedGameObject(firstSelected_.Get());
  } else if (selected) {
    data.selectedObject = selected;
    Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(data); });
  }
  // A change of direction restarts the count, so the new direction gets the long delay before it
  // repeats.
  if (!similarDir) consecutiveMoves_ = 0;
  ++consecutiveMoves_;
  prevActionTime_ = now;
  lastMove_ = move;
  return data.used();
}

// Reacts to fresh presses, so holding enter does not submit repeatedly. Submit and cancel are
// tested separately and share one event; both are sent if both are pressed in the same frame.
bool EventSystem::SendSubmitEventToSelectedObject(const InputState& input) {
  GameObject* selected = selected_.Get();
  if (!selected) return false;
  BaseEventData data;
  data.selectedObject = selected;
  if (input.WasPressedThisFrame(InputDevice::Keyboard, "enter") ||
      input.WasPressedThisFrame(InputDevice::Gamepad, "buttonSouth"))
    Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
  if (input.WasPressedThisFrame(InputDevice::Keyboard, "escape") ||
      input.WasPressedThisFrame(InputDevice::Gamepad, "buttonEast"))
    Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
  return data.used();
}

}  // namespace engine
