/*
 * Moves a focus over the active buttons below targetsRoot and turns the confirm control into
 * pointer down, up and click events at the centre of the focused target. Update reads the input,
 * steps the focus through Move and then handles the press and release; LateUpdate fits the frame
 * to whatever is focused by then. A press lives in isPointerDown, pressedTarget and
 * pointerEventData until ConfirmUp ends it, which also happens when the cursor is disabled or
 * switched off, or when mouse or touch takes over.
 */
#include "game/UI/NodeTree/GamePadNodeCursor.h"

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/EventSystems/ExecuteEvents.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/UI/NodeTree/Button_Reboot.h"
#include "game/UI/NodeTree/NodeMapNavigation.h"
#include "game/UI/NodeTree/NodeSceneManager.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"

namespace {
using engine::InputDevice;

bool Pressed(const engine::InputState& in, InputDevice device, const char* control) {
  return in.WasPressedThisFrame(device, control);
}
}  // namespace

// Starts from the centre of the rect, not from the transform's position, which is the pivot: a 100
// by 40 rect with its pivot at the lower left gives the local point (50, 20).
engine::Vector2 GamePadNodeCursor::ScreenCentre(const engine::RectTransform& target) {
  const engine::Vector2 c = target.rect().center();
  const engine::Vector3 world = target.TransformPoint(engine::Vector3(c.x, c.y, 0.0f));
  return engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
}

// Move builds this list afresh on each step, so a target hidden since the last step drops out.
// Without a targetsRoot the list is empty and the focus cannot move.
std::vector<engine::RectTransform*> GamePadNodeCursor::Targets() const {
  std::vector<engine::RectTransform*> out;
  const auto* root = targetsRoot.Get();
  if (!root) return out;
  for (auto* button : root->GetComponentsInChildren<engine::Button>()) {
    if (engine::ActiveInHierarchy(button->gameObject()))
      out.push_back(engine::RectTransformOf(button->gameObject()));
  }
  for (auto* reboot : root->GetComponentsInChildren<Button_Reboot>()) {
    if (engine::ActiveInHierarchy(reboot->gameObject()))
      out.push_back(engine::RectTransformOf(reboot->gameObject()));
  }
  return out;
}

void GamePadNodeCursor::SetCellFocus(engine::RectTransform* target, bool focused) {
  if (!target) return;
  // A target with no UI_Node_Slot_Default above it can still hold the focus; there is just no cell
  // to tell.
  if (auto* cell = target->GetComponentInParent<UI_Node_Slot_Default>())
    cell->GamePadFocus(focused);
}

void GamePadNodeCursor::Focus(engine::RectTransform* target) {
  if (focused_.Get() == target) return;
  // The old cell is told first, so when both targets belong to the same cell it ends up focused.
  SetCellFocus(focused_.Get(), false);
  focused_ = target;
  SetCellFocus(target, true);
  if (target) {
    if (auto* manager = NodeSceneManager::instance()) manager->ScrollToCenter(*target);
  }
}

bool GamePadNodeCursor::Move(engine::Vector2 direction) {
  const std::vector<engine::RectTransform*> targets = Targets();
  if (targets.empty()) return false;
  std::vector<engine::Vector2> points;
  points.reserve(targets.size());
  // Stays -1 when nothing is focused or when the focused target is no longer listed. The step then
  // starts over from the middle of the screen, whatever its direction.
  int from = -1;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    points.push_back(ScreenCentre(*targets[i]));
    if (targets[i] == focused_.Get()) from = static_cast<int>(i);
  }
  if (from < 0) {
    // The first step picks the target nearest the middle of the screen.
    const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f};
    // The test for from < 0 accepts the first point at any distance, so best needs no large
    // starting value. Ties keep the earlier target: distances 120, 80 and 80 pick index 1.
    float best = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const float d = (points[i] - middle).magnitude();
      if (from < 0 || d < best) {
        best = d;
        from = static_cast<int>(i);
      }
    }
    Focus(targets[static_cast<std::size_t>(from)]);
    return true;
  }
  // points and targets share their indices, so the result can be used on targets directly.
  const int next = FindNeighbourCell(points, from, direction);
  if (next < 0) return false;
  Focus(targets[static_cast<std::size_t>(next)]);
  return true;
}

engine::GameObject* GamePadNodeCursor::HitUnderCursor() const {
  const auto* target = focused_.Get();
  if (!target) return nullptr;
  std::vector<engine::RaycastResult> hits;
  engine::EventSystem::RaycastAll(ScreenCentre(*target), hits);
  engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
  // A popup or menu lying over the map takes no confirm meant for the map.
  const auto* root = targetsRoot.Get();
  if (!top || !root || !engine::TransformOf(*top).IsChildOf(*root)) return nullptr;
  return top;
}

void GamePadNodeCursor::ConfirmDown() {
  // A second confirm key pressed while the first is held changes nothing: enter followed by space
  // is still one press.
  if (isPointerDown) return;
  engine::GameObject* hit = HitUnderCursor();
  if (!hit) return;
  isPointerDown = true;
  pointerEventData = engine::PointerEventData();
  pointerEventData.position = ScreenCentre(*focused_);
  pointerEventData.pressPosition = pointerEventData.position;
  pointerEventData.rawPointerPress = hit;
  engine::GameObject* pressed = engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerDownHandler>(
      hit, [&](engine::IPointerDownHandler& h) { h.OnPointerDown(pointerEventData); });
  // When no object takes the pointer down, the one that would take a click is kept instead, so
  // ConfirmUp still has something to compare and click.
  if (!pressed) pressed = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hit);
  pressedTarget = pressed;
  pointerEventData.pointerPress = pressed;
}

void GamePadNodeCursor::ConfirmUp() {
  if (!isPointerDown) return;
  // The press is cleared before any handler runs, so a handler that switches this cursor off, and
  // so calls ConfirmUp again, finds nothing left to release.
  isPointerDown = false;
  engine::GameObject* pressed = pressedTarget.Get();
  pressedTarget.Reset();
  if (!pressed) return;
  engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(
      pressed, [&](engine::IPointerUpHandler& h) { h.OnPointerUp(pointerEventData); });
  // A click only when the confirm is let go over what it pressed.
  engine::GameObject* hit = HitUnderCursor();
  // The hit may be a child of the pressed object, so it is resolved to its click handler before
  // the comparison.
  if (hit && engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hit) == pressed) {
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
        pressed, [&](engine::IPointerClickHandler& h) { h.OnPointerClick(pointerEventData); });
  }
}

void GamePadNodeCursor::SetGamePadCursorActive(bool active) {
  // focused_ is kept, so switching the cursor on again returns it to the same target.
  isActive = active;
  if (!active) {
    ConfirmUp();
    if (auto* cursor = img_Cursor.Get()) engine::SetActive(cursor->gameObject(), false);
  }
}

// While disabled there is no Update to notice the release, so a held press ends here.
void GamePadNodeCursor::OnDisable() { ConfirmUp(); }

void GamePadNodeCursor::Update() {
  if (!isActive) return;
  // An open popup owns the keys and buttons; a pending tutorial holds them all.
  if (auto* popups = PopupManager::instance(); popups && !popups->isPopupAllClear()) return;
  if (HalcyInputManager::IsAllInputBlocked()) return;
  const auto& in = engine::Engine::Current().input();
  if (in.lastDevice() == InputDevice::Mouse || in.lastDevice() == InputDevice::Touch) {
    // The pointer took over: let go of the focus so hover drives the panels again.
    ConfirmUp();
    // This has to follow ConfirmUp, whose hit test starts from focused_; with the focus dropped
    // first it would hit nothing and send no click.
    Focus(nullptr);
    return;
  }
  // Only the frame of the press counts, so a held key does not repeat. Left with up gives (-1, 1);
  // for opposite keys in one frame the later test wins, so left with right gives 1.
  engine::Vector2 step{0, 0};
  if (Pressed(in, InputDevice::Keyboard, "leftArrow") || Pressed(in, InputDevice::Gamepad, "dpad/left"))
    step.x = -1;
  if (Pressed(in, InputDevice::Keyboard, "rightArrow") || Pressed(in, InputDevice::Gamepad, "dpad/right"))
    step.x = 1;
  if (Pressed(in, InputDevice::Keyboard, "upArrow") || Pressed(in, InputDevice::Gamepad, "dpad/up"))
    step.y = 1;
  if (Pressed(in, InputDevice::Keyboard, "downArrow") || Pressed(in, InputDevice::Gamepad, "dpad/down"))
    step.y = -1;
  if (step.x != 0 || step.y != 0) Move(step);

  const bool down = Pressed(in, InputDevice::Keyboard, "enter") ||
                    Pressed(in, InputDevice::Keyboard, "space") ||
                    Pressed(in, InputDevice::Gamepad, "buttonSouth");
  const bool up = in.WasReleasedThisFrame(InputDevice::Keyboard, "enter") ||
                  in.WasReleasedThisFrame(InputDevice::Keyboard, "space") ||
                  in.WasReleasedThisFrame(InputDevice::Gamepad, "buttonSouth");
  // Down comes before up, so a press and release within the same frame still make a whole click.
  if (down) ConfirmDown();
  if (up) ConfirmUp();
}

void GamePadNodeCursor::LateUpdate() {
  auto* cursor = img_Cursor.Get();
  if (!cursor) return;
  auto* target = focused_.Get();
  // A focused target that gets hidden keeps the focus; only the frame disappears, and it comes
  // back with the target.
  const bool show = isActive && target && engine::ActiveInHierarchy(target->gameObject());
  if (engine::ActiveSelf(cursor->gameObject()) != show) engine::SetActive(cursor->gameObject(), show);
  if (!show) return;
  // The frame follows the focused target as the map eases and zooms.
  const float zoom = NodeSceneManager::instance() ? NodeSceneManager::instance()->GetCurrentZoom() : 1.0f;
  cursor->SetPosition(engine::Vector3(ScreenCentre(*target).x, ScreenCentre(*target).y, 0.0f));
  // The rect's size does not include the map's zoom, so it is scaled here, and the margin is added
  // afterwards to stay the same at every zoom. A 100 by 60 target at zoom 0.5 gets a frame of 64
  // by 44.
  cursor->SetSizeDelta(target->rect().size() * zoom + engine::Vector2(14, 14));
}
