/*
 * Keeps at most one selected item in a single shared State and decides what a tap means for it.
 * Tap passes a new item to Select, which clears the old one, stamps the time and makes sure the
 * runner exists; a repeat tap is weighed against the guard time. UpdateRunner, called from the
 * runner's LateUpdate, then follows presses and drops the selection through Clear when one lands
 * outside, drags or is joined by another. GateHoverTriggers works apart from this and only shares
 * the State.
 */
#include "game/HalcyFramework/Input/TouchSelection.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/EventSystems/EventTrigger.h"
#include "engine/ui/EventSystems/RaycastResult.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"

namespace {

using engine::InputDevice;

struct State {
  ITouchSelectable* current = nullptr;
  // Set when the item is a scene component, so a destroyed one is seen as gone.
  engine::Ref<engine::Component> currentComponent;
  // Tells an item that was never a component from one whose component is gone; currentComponent is
  // empty for the first and no longer alive for the second.
  bool currentIsComponent = false;
  float lastTapTime = 0;
  engine::Ref<TouchSelectionRunner> runner;
  bool isGuardNegativeWarned = false;
  bool isPressTracking = false;
  int pressPointerId = 0;
  engine::Vector2 pressStartPosition;
  std::vector<engine::RaycastResult> raycastResults;
  std::vector<engine::EventTrigger*> triggerBuffer;
  // Hover entries already gated: the trigger and the entry's place in it.
  std::vector<std::pair<engine::Ref<engine::EventTrigger>, std::size_t>> gated;
  TouchSelection::SettingsSource settingsSource;
};

State& S() {
  static State state;
  return state;
}

// Replaces the whole State, settingsSource included, so a source has to be installed after this
// phase to last.
const bool kResetRegistered = engine::RuntimeInitialize::Register(engine::InitializePhase::StaticReset,
                                                                  "TouchSelection", [] { S() = State{}; });

float Now() { return static_cast<float>(engine::Time::unscaledTime()); }

}  // namespace

void TouchSelectionRunner::LateUpdate() { TouchSelection::UpdateRunner(); }

void TouchSelection::SetSettingsSource(SettingsSource source) { S().settingsSource = std::move(source); }

bool TouchSelection::IsTouch(const engine::BaseEventData* /*eventData*/) {
  return MobilePlatform::IsMobile();
}

// Compares squared lengths, so no root is needed: with a threshold of 10, a move of (6, 8) gives
// 100 >= 100 and counts as a drag. Without an event or an event system the answer is false.
bool TouchSelection::IsDragRelease(const engine::PointerEventData* eventData) {
  if (!eventData) return false;
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  const float threshold = static_cast<float>(events->pixelDragThreshold());
  return (eventData->position - eventData->pressPosition).sqrMagnitude() >= threshold * threshold;
}

ITouchSelectable* TouchSelection::current() { return S().current; }
bool TouchSelection::isPressTracking() { return S().isPressTracking; }

// The null test matters: with nothing selected, a null item would otherwise equal current.
bool TouchSelection::IsSelected(const ITouchSelectable* item) { return item && item == S().current; }

// Falls back to 0.15 s when no source is set or it returns null. A negative setting becomes 0,
// with one warning until the State is reset.
float TouchSelection::GetGuardSeconds() {
  State& s = S();
  std::shared_ptr<const MobileInputSettingScriptable> settings =
      s.settingsSource ? s.settingsSource() : nullptr;
  if (!settings) return DEFAULT_GUARD_SECONDS;
  const float guard = settings->touchSelectGuardSeconds;
  if (guard < 0) {
    if (!s.isGuardNegativeWarned) {
      s.isGuardNegativeWarned = true;
      engine::Log::Warning(
          fmt::format("[TouchSelection] 터치 선택 보호 시간(touchSelectGuardSeconds) = {}s 가 0보다 작아 "
                      "0s로 사용합니다 (보호 없음)",
                      guard));
    }
    return 0;
  }
  return guard;
}

// A null item executes at once, as there is nothing to select. Example with a 0.15 s guard:
// selected at 10.00, a tap at 10.10 is ignored (0.15 > 0.10) and one at 10.20 executes. Execute
// leaves the item selected, so later taps on it execute too.
TouchTapResult TouchSelection::Tap(ITouchSelectable* item) {
  if (!item) return TouchTapResult::Execute;
  State& s = S();
  if (item != s.current) {
    Select(item);
    return TouchTapResult::Select;
  }
  // Measured from the selecting tap; an ignored tap leaves the selection and its time.
  return GetGuardSeconds() > Now() - s.lastTapTime ? TouchTapResult::Ignored : TouchTapResult::Execute;
}

void TouchSelection::Select(ITouchSelectable* item) {
  State& s = S();
  if (s.current) Clear();
  s.current = item;
  auto* component = dynamic_cast<engine::Component*>(item);
  s.currentIsComponent = component != nullptr;
  s.currentComponent = component;
  s.lastTapTime = Now();
  s.isPressTracking = false;
  if (!s.runner) {
    engine::GameObject& host = engine::CreateObject("TouchSelection");
    engine::Engine::Current().world().DontDestroyOnLoad(host);
    s.runner = &engine::AddComponentTo<TouchSelectionRunner>(host);
  }
  // Comes last, so an item that calls IsSelected or current from here already finds itself
  // selected.
  item->SetTouchSelected(true);
}

// An item that is not a component cannot be checked and counts as alive, so its owner has to call
// Deselect before destroying it.
bool TouchSelection::IsAlive() {
  const State& s = S();
  return s.current && (!s.currentIsComponent || s.currentComponent.IsAlive());
}

void TouchSelection::Deselect(const ITouchSelectable* item) {
  if (item && item == S().current) Clear();
}

// Settles the State before calling the item, so a callback that selects or clears again starts
// from an empty selection. A destroyed item is not called.
void TouchSelection::Clear() {
  State& s = S();
  ITouchSelectable* previous = IsAlive() ? s.current : nullptr;
  s.current = nullptr;
  s.currentComponent.Reset();
  s.currentIsComponent = false;
  s.isPressTracking = false;
  if (previous) previous->SetTouchSelected(false);
}

// Only the first hit with a live object counts: its parent chain must reach root. If that hit
// belongs elsewhere, a later hit within root does not rescue the press. Without an event system
// the press counts as inside, which keeps the selection.
bool TouchSelection::IsInsideRoot(engine::Vector2 screenPosition, const engine::Transform* root) {
  if (!engine::EventSystem::current()) return true;
  State& s = S();
  engine::EventSystem::RaycastAll(screenPosition, s.raycastResults);
  for (const engine::RaycastResult& hit : s.raycastResults) {
    const engine::GameObject* g = hit.gameObject.Get();
    if (!g) continue;
    for (const engine::Transform* t = &engine::TransformOf(*g); t; t = t->parent())
      if (t == root) return true;
    return false;
  }
  return false;  // nothing hit: outside
}

void TouchSelection::UpdateRunner() {
  State& s = S();
  if (!s.current) {
    s.isPressTracking = false;
    return;
  }
  if (!IsAlive()) {
    // Gone with its scene: nothing is told to it.
    s.current = nullptr;
    s.currentComponent.Reset();
    s.currentIsComponent = false;
    s.isPressTracking = false;
    return;
  }
  engine::Transform* root = s.current->TouchSelectRoot();
  if (!root || !engine::ActiveInHierarchy(root->gameObject())) {
    Clear();
    return;
  }

  const engine::InputState& in = engine::Engine::Current().input();
  int held = 0;
  bool hasNewPress = false;
  int newId = 0;
  engine::Vector2 newPosition;
  bool followedHeld = false;
  engine::Vector2 followedPosition;
  if (in.IsDevicePresent(InputDevice::Touch)) {
    for (const engine::TouchState& touch : in.touches()) {
      if (touch.ended) continue;
      ++held;
      if (touch.began) {
        hasNewPress = true;
        newId = touch.id;
        newPosition = touch.position;
      } else if (s.isPressTracking && touch.id == s.pressPointerId) {
        followedHeld = true;
        followedPosition = touch.position;
      }
    }
  }
  // Read after the touches, so a mouse press in the same frame replaces a touch press as the new
  // one.
  if (in.IsDevicePresent(InputDevice::Mouse)) {
    if (in.WasPressedThisFrame(InputDevice::Mouse, "left")) {
      if (held >= 2) {
        Clear();
        return;
      }
      hasNewPress = true;
      newId = MOUSE_POINTER_ID;
      newPosition = in.mousePosition();
    } else if (in.IsPressed(InputDevice::Mouse, "left") && s.isPressTracking &&
               s.pressPointerId == MOUSE_POINTER_ID) {
      followedHeld = true;
      followedPosition = in.mousePosition();
    }
  }
  if (held >= 2) {  // a second finger
    Clear();
    return;
  }
  if (hasNewPress) {
    if (IsInsideRoot(newPosition, root)) {
      s.isPressTracking = true;
      s.pressPointerId = newId;
      s.pressStartPosition = newPosition;
    } else {
      Clear();  // a press outside the item
    }
    return;
  }
  if (!s.isPressTracking) return;
  if (followedHeld) {
    const engine::EventSystem* events = engine::EventSystem::current();
    const float threshold = events ? static_cast<float>(events->pixelDragThreshold()) : 0.0f;
    if ((followedPosition - s.pressStartPosition).sqrMagnitude() >= threshold * threshold) Clear();
    return;
  }
  // The pointer was let go without a drag: tracking ends but the selection stays, which lets the
  // second tap execute.
  s.isPressTracking = false;
}

void TouchSelection::GateHoverTriggers(engine::GameObject* root) {
  if (!root || !MobilePlatform::IsMobile()) return;
  State& s = S();
  s.triggerBuffer = engine::FindComponentsInChildren<engine::EventTrigger>(*root, true);
  for (engine::EventTrigger* trigger : s.triggerBuffer) {
    const engine::Ref<engine::EventTrigger> ref(trigger);
    auto& entries = trigger->triggers();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      auto& entry = entries[i];
      if (entry.eventID != engine::EventTriggerType::PointerEnter &&
          entry.eventID != engine::EventTriggerType::PointerExit)
        continue;
      // An entry without listeners is not recorded, so a later call can still gate it once it has
      // some.
      if (entry.callback.listenerCount() == 0) continue;
      // The entry is known by its index, so entries must not be reordered or removed once gated.
      const std::pair<engine::Ref<engine::EventTrigger>, std::size_t> key(ref, i);
      if (std::find(s.gated.begin(), s.gated.end(), key) != s.gated.end()) continue;
      auto old = std::make_shared<engine::EventTrigger::TriggerEvent>(std::move(entry.callback));
      engine::EventTrigger::TriggerEvent gatedEvent;
      gatedEvent.AddListener([old](engine::BaseEventData& data) {
        if (!IsTouch(&data)) old->Invoke(data);
      });
      entry.callback = std::move(gatedEvent);
      s.gated.push_back(key);
    }
  }
  s.triggerBuffer.clear();
}
