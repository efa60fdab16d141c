#pragma once
// Two-step touch for controls that show information on hover: on a phone the first tap
// selects an item (it shows its hover state), a second tap on it executes, and a second
// tap within the guard time is ignored so a fast double tap cannot buy or equip by
// accident. A press outside the selected item, a second finger or a drag clears the
// selection (checked after every frame by a runner object). Also switches off
// hover-only event triggers on phones.
//
//   switch (TouchSelection::Tap(this)) {  // in a button's click handler, on a phone
//     case TouchTapResult::Select: ...    // now shows its information
//     case TouchTapResult::Execute: ...   // run the action
//     case TouchTapResult::Ignored: break;
//   }
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystems/BaseEventData.h"
#include "engine/ui/EventSystems/PointerEventData.h"
#include "game/HalcyFramework/Input/MobileInputSettingScriptable.h"

namespace engine {
class GameObject;
}  // namespace engine

class ITouchSelectable {
 public:
  virtual ~ITouchSelectable() = default;
  // Show or hide the selected (hover-like) state.
  virtual void SetTouchSelected(bool selected) = 0;
  // A press on any UI element within this subtree keeps the selection.
  virtual engine::Transform* TouchSelectRoot() const = 0;

 protected:
  ITouchSelectable() = default;
  ITouchSelectable(const ITouchSelectable&) = default;
  ITouchSelectable& operator=(const ITouchSelectable&) = default;
};

enum class TouchTapResult : std::int32_t { Select = 0, Execute = 1, Ignored = 2 };

// Runs the selection's checks after every frame; lives on the "TouchSelection" object.
class TouchSelectionRunner : public engine::Behaviour {
 protected:
  void LateUpdate() override;
  int ExecutionOrder() const override { return 1000; }
};

class TouchSelection {
 public:
  static constexpr float DEFAULT_GUARD_SECONDS = 0.15f;
  static constexpr int MOUSE_POINTER_ID = -1;
  // The settings of the start-up object, which installs its GetMobileInputSetting here
  // while it exists; none means no start-up object (the default guard applies).
  using SettingsSource = std::function<std::shared_ptr<const MobileInputSettingScriptable>()>;
  static void SetSettingsSource(SettingsSource source);

  // True on a phone; the event itself is not looked at.
  static bool IsTouch(const engine::BaseEventData* eventData);
  // A release that moved at least the drag threshold from its press.
  static bool IsDragRelease(const engine::PointerEventData* eventData);
  static bool IsSelected(const ITouchSelectable* item);
  static TouchTapResult Tap(ITouchSelectable* item);
  static void Deselect(const ITouchSelectable* item);
  static void Clear();
  // On a phone, makes the pointer-enter and pointer-exit triggers under root fire only for
  // non-touch events (so never); a trigger already gated is left alone.
  static void GateHoverTriggers(engine::GameObject* root);

  static float GetGuardSeconds();
  static ITouchSelectable* current();
  static bool isPressTracking();
  // The post-frame checks (the runner calls it).
  static void UpdateRunner();

 private:
  static void Select(ITouchSelectable* item);
  static bool IsAlive();
  static bool IsInsideRoot(engine::Vector2 screenPosition, const engine::Transform* root);
};
