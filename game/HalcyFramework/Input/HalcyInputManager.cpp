/*
 * Keeps the list of input owners and decides which may act, while tracking the device in use.
 * Activation requests wait in delayedActions; Update counts them down and then sets the flag that
 * IsInputScriptActive reads. The device is checked at most once per frame, by the first
 * CurrentInputType call or else by LateUpdate, which then updates the cursor and the selection
 * frame from the result. Owners must be registered before their actions are added, and InitInput
 * must load the template before a frame can be made.
 */
#include "game/HalcyFramework/Input/HalcyInputManager.h"

#include <algorithm>
#include <array>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "game/HalcyFramework/Input/GlobalSelectBox.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"

using engine::InputDevice;

bool HalcyInputManager::RegisteredInputScript::AddInputActionReference(
    const engine::Ref<engine::InputAction>& reference) {
  if (std::find(inputActionReferences.begin(), inputActionReferences.end(), reference) !=
      inputActionReferences.end()) {
    engine::Log::Warning("Input action reference already registered");
    return false;
  }
  inputActionReferences.push_back(reference);
  return true;
}

bool HalcyInputManager::RegisteredInputScript::RemoveInputActionReference(
    const engine::Ref<engine::InputAction>& reference) {
  auto it = std::find(inputActionReferences.begin(), inputActionReferences.end(), reference);
  if (it == inputActionReferences.end()) {
    engine::Log::Warning("Input action reference not registered");
    return false;
  }
  inputActionReferences.erase(it);
  return true;
}

void HalcyInputManager::DelayedActionClass::Update(float /*deltaTime*/) {
  // Stops a finished action from running again. A count that starts at 0 or below never runs
  // through here.
  if (delayFrame <= 0) return;
  --delayFrame;
  if (delayFrame == 0) Execute();
}

void HalcyInputManager::DelayedActionClass::Execute() {
  if (action) action();
  isExecuted = true;
}

void HalcyInputManager::Awake() {
  CreateInstance();
  SetDontDestroy(true);
}

// Play starts as if on the mouse until another device is used. A missing template, or one without
// a GlobalSelectBox, leaves the handle empty, which MakeGlobalSelectBoxObject reports later.
void HalcyInputManager::InitInput() {
  currentInputType = Enum_InputType::Mouse;
  engine::Ref<engine::GameObject> prototype =
      engine::Engine::Current().assets().LoadTemplate(GLOBAL_SELECT_BOX_PATH);
  globalSelectBoxTemplate = prototype ? engine::FindComponent<GlobalSelectBox>(*prototype) : nullptr;
}

// The result points into the vector, so it is good only until an owner is registered or
// unregistered.
HalcyInputManager::RegisteredInputScript* HalcyInputManager::FindEntry(const engine::Component* script) {
  if (!script) return nullptr;
  for (RegisteredInputScript& entry : registeredInputScripts)
    if (entry.script == engine::Ref<const engine::Component>(script)) return &entry;
  return nullptr;
}

void HalcyInputManager::RegisterInputScript(engine::Component* script) {
  if (!script) return;
  if (FindEntry(script)) {
    engine::Log::Warning("Input script already registered");
    return;
  }
  registeredInputScripts.push_back(RegisteredInputScript{script, false, {}});
}

void HalcyInputManager::UnregisterInputScript(engine::Component* script) {
  UnregisterInputScript(engine::Ref<engine::Component>(script));
}

// A pending activation stays queued. When due it finds no entry and does nothing, unless the same
// owner has registered again by then.
void HalcyInputManager::UnregisterInputScript(const engine::Ref<engine::Component>& script) {
  std::erase_if(registeredInputScripts, [&](const RegisteredInputScript& e) { return e.script == script; });
}

void HalcyInputManager::RegisterInputActionReference(engine::Component* script,
                                                     const engine::Ref<engine::InputAction>& reference) {
  // An owner that is not registered is skipped without a warning, so RegisterInputScript has to
  // come first.
  if (RegisteredInputScript* entry = FindEntry(script)) entry->AddInputActionReference(reference);
}

bool HalcyInputManager::HasPendingActivation(engine::Component* script) const {
  const engine::Ref<engine::Component> key(script);
  return std::any_of(delayedActions.begin(), delayedActions.end(),
                     [&](const auto& p) { return p.first == key; });
}

// Each request replaces the owner's pending one. Asking again after three updates starts a full
// count of five, and a deactivation also cancels an activation still waiting, so it cannot switch
// the owner back on later.
void HalcyInputManager::SetInputScriptActive(engine::Component* script, bool isActive) {
  const engine::Ref<engine::Component> key(script);
  std::erase_if(delayedActions, [&](const auto& p) { return p.first == key; });
  if (isActive) {
    // The entry is looked up when the action runs: the owner may register meanwhile.
    engine::Ref<HalcyInputManager> self(this);
    // With a count of 5, a request made in frame N before the manager's Update goes to 4 in that
    // frame and reaches 0 in frame N+4. Components that update before the manager first see the
    // owner active in frame N+5.
    delayedActions.emplace_back(key, DelayedActionClass(
                                         key,
                                         [self, key] {
                                           if (!self) return;
                                           for (RegisteredInputScript& e : self->registeredInputScripts)
                                             if (e.script == key) {
                                               e.isInputActive = true;
                                               return;
                                             }
                                         },
                                         kActivationDelayFrames));
  } else if (RegisteredInputScript* entry = FindEntry(script)) {
    entry->isInputActive = false;
  }
}

// Writes the flags directly, so even activation skips the delay here.
void HalcyInputManager::SetAllInputScriptActive(bool isActive) {
  for (RegisteredInputScript& entry : registeredInputScripts) entry.isInputActive = isActive;
}

// More than a query: asking for an active owner also re-enables its disabled actions. An owner
// that is gone or inactive in the hierarchy gets false even while its flag is set, and its actions
// are left alone.
bool HalcyInputManager::IsInputScriptActive(engine::Component* script) {
  RegisteredInputScript* entry = FindEntry(script);
  if (!entry) return false;
  engine::Component* live = entry->script.Get();
  if (!live || !engine::ActiveInHierarchy(live->gameObject())) return false;
  if (entry->isInputActive) {
    // An active owner's actions come back on whatever disabled them, the block included.
    for (const engine::Ref<engine::InputAction>& action : entry->inputActionReferences)
      if (action && !action->enabled()) action->Enable();
  }
  return entry->isInputActive;
}

// With several active owners the one registered first wins. Only the flag is tested, not whether
// the owner's object is active in the hierarchy.
engine::Component* HalcyInputManager::GetCurrentActiveScript() const {
  for (const RegisteredInputScript& entry : registeredInputScripts)
    if (entry.isInputActive) return entry.script.Get();
  return nullptr;
}

const bool HalcyInputManager::allInputBlockedReset = engine::RuntimeInitialize::Register(
    engine::InitializePhase::StaticReset, "HalcyInputManager block", [] { allInputBlocked = false; });

void HalcyInputManager::BlockAllInput() {
  // A second block would clear the saved list and find the actions already disabled, leaving
  // nothing to restore. Blocks do not nest: one unblock ends them.
  if (isInputBlocked) {
    engine::Log::Warning("Input is already blocked");
    return;
  }
  previouslyEnabledActions.clear();
  for (const engine::Ref<engine::InputAction>& action : engine::InputSystem::ListEnabledActions()) {
    if (!action) continue;
    // Only actions enabled at this moment are saved, so those that were already off stay off after
    // the unblock.
    previouslyEnabledActions.push_back(action);
    action->Disable();
  }
  isInputBlocked = true;
  allInputBlocked = true;
  engine::Log::Info("All input blocked");
}

void HalcyInputManager::UnblockAllInput() {
  if (!isInputBlocked) {
    engine::Log::Warning("Input is not blocked");
    return;
  }
  // The handles are tested because an action may have gone away during the block.
  for (const engine::Ref<engine::InputAction>& action : previouslyEnabledActions)
    if (action) action->Enable();
  previouslyEnabledActions.clear();
  isInputBlocked = false;
  allInputBlocked = false;
  engine::Log::Info("All input unblocked");
}

void HalcyInputManager::MakeGlobalSelectBoxObject(SelectableRectTransform* target) {
  if (!globalSelectBoxTemplate) {
    engine::Log::Error(
        "[HalcyInputManager] The GlobalSelectBox template is not loaded (InitInput has not run or "
        "the template is missing); no selection frame is made");
    return;
  }
  // The old frame goes before the new one is made, so there is at most one. A null target
  // therefore just removes the frame, while a missing template leaves the current one untouched.
  DestroyGlobalSelectBox();
  if (!target) return;
  engine::Transform* parent = target->rectTransform
                                  ? static_cast<engine::Transform*>(target->rectTransform.Get())
                                  : &target->transform();
  engine::GameObject* copy = engine::Instantiate(&globalSelectBoxTemplate->gameObject(), parent);
  globalSelectBox = copy ? engine::FindComponent<GlobalSelectBox>(*copy) : nullptr;
}

void HalcyInputManager::MakeGlobalSelectBox(SelectableRectTransform* target) {
  MakeGlobalSelectBoxObject(target);
  if (GlobalSelectBox* box = globalSelectBox.Get()) {
    box->AutoSizeFit();
    box->RefreshInputState();
  }
}

void HalcyInputManager::MakeGlobalSelectBox(SelectableRectTransform* target, engine::Color color,
                                            bool isGamePadOnly) {
  // Tested here as well so that the shared colour stays unchanged when no frame can be made.
  if (!globalSelectBoxTemplate) {
    MakeGlobalSelectBoxObject(target);  // logs the error
    return;
  }
  MakeGlobalSelectBoxObject(target);
  GlobalSelectBox::SetSelectableColor(color);
  if (GlobalSelectBox* box = globalSelectBox.Get()) {
    // Has to precede RefreshInputState, which evaluates this setting only when the device kind
    // differs from the one it last saw.
    box->IsGamePadOnly = isGamePadOnly;
    box->AutoSizeFit();
    box->RefreshInputState();
  }
}

void HalcyInputManager::DestroyGlobalSelectBox() {
  if (GlobalSelectBox* box = globalSelectBox.Get()) engine::Destroy(&box->gameObject());
  // Emptied at once, so later calls this frame no longer reach the destroyed frame.
  globalSelectBox.Reset();
}

void HalcyInputManager::SetWarpMouseToScreenType(Enum_WarpMouseToScreenType type, bool isWarp) {
  warpType = type;
  if (isWarp) WarpMouseToScreenCenter();
}

// Goes to the place chosen by warpType, not necessarily the centre. On a 1920 by 1080 screen
// Center gives (960, 540) and RightBottom gives (1920, 1080). Does nothing on a phone or without a
// mouse.
void HalcyInputManager::WarpMouseToScreenCenter() const {
  if (engine::Platform::IsMobile() || !engine::InputSystem::IsDevicePresent(InputDevice::Mouse)) return;
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  switch (warpType) {
    case Enum_WarpMouseToScreenType::Center: engine::InputSystem::WarpMouse({w / 2, h / 2}); break;
    case Enum_WarpMouseToScreenType::LeftTop: engine::InputSystem::WarpMouse({0, 0}); break;
    case Enum_WarpMouseToScreenType::RightBottom: engine::InputSystem::WarpMouse({w, h}); break;
  }
}

void HalcyInputManager::Update() {
  // Actions only set a flag, so the pass never sees the list change under it.
  const float dt = engine::Time::deltaTime();
  for (auto& [owner, pending] : delayedActions) {
    pending.Update(dt);
    // Finished owners are only noted here, since erasing inside the loop would invalidate its
    // iterators.
    if (pending.isExecuted) removeList.push_back(owner);
  }
  for (const engine::Ref<engine::Component>& owner : removeList)
    std::erase_if(delayedActions, [&](const auto& p) { return p.first == owner && p.second.isExecuted; });
  removeList.clear();
}

void HalcyInputManager::LateUpdate() {
  // The order matters: the cursor and the frame use the device found here, and previousInputType
  // is overwritten last because the check compares against the previous frame's value.
  SeeThisFramesDevice();
  UpdateCursorVisibility();
  if (GlobalSelectBox* box = globalSelectBox.Get()) box->RefreshInputState();
  previousInputType = currentInputType;
}

void HalcyInputManager::UpdateCursorVisibility() {
  if (engine::Platform::IsMobile()) return;
  const bool show = currentInputType == Enum_InputType::Mouse;
  // The cursor is touched only when its state differs, so a change made elsewhere is corrected
  // within the frame.
  if (engine::Cursor::visible() != show) engine::Cursor::SetVisible(show);
}

void HalcyInputManager::SeeThisFramesDevice() const {
  // The input state is fixed for the whole frame, so one look gives the same answer as
  // a look after all updates.
  const std::int64_t frame = engine::Time::frameCount();
  // The engine test comes before the frame is marked as checked, so a read without a running
  // engine does not use up that frame's check.
  if (deviceCheckedFrame == frame || !engine::Engine::TryCurrent()) return;
  deviceCheckedFrame = frame;
  CheckLatestInputType();
}

// A forced style ignores the devices. In Auto the first match wins in the order keyboard, mouse,
// gamepad; a frame without input keeps the last kind. Touch is never detected here, only forced or
// set through SetInputType.
void HalcyInputManager::CheckLatestInputType() const {
  switch (changeInputStyle) {
    case Enum_ChangeInputStyle::MouseOnly: currentInputType = Enum_InputType::Mouse; return;
    case Enum_ChangeInputStyle::KeyboardOnly: currentInputType = Enum_InputType::Keyboard; return;
    case Enum_ChangeInputStyle::GamepadOnly: currentInputType = Enum_InputType::Gamepad; return;
    case Enum_ChangeInputStyle::TouchOnly: currentInputType = Enum_InputType::Touch; return;
    case Enum_ChangeInputStyle::Auto: break;
    default: return;
  }
  const engine::InputState& in = engine::Engine::Current().input();
  if (in.IsDevicePresent(InputDevice::Keyboard) && in.AnyPressedThisFrame(InputDevice::Keyboard)) {
    currentInputType = Enum_InputType::Keyboard;
    return;
  }
  if (in.IsDevicePresent(InputDevice::Mouse)) {
    const bool clicked = in.WasPressedThisFrame(InputDevice::Mouse, "left") ||
                         in.WasPressedThisFrame(InputDevice::Mouse, "right") ||
                         in.WasPressedThisFrame(InputDevice::Mouse, "middle");
    // The threshold is squared: with the default 5, a move of (2, 1) gives exactly 5 and is
    // ignored, while (2, 2) gives 8 and counts. This keeps small jitter from taking over from a
    // gamepad.
    if (clicked || in.mouseDelta().sqrMagnitude() > mouseDeltaThreshold) {
      currentInputType = Enum_InputType::Mouse;
      return;
    }
  }
  if (in.IsDevicePresent(InputDevice::Gamepad)) {
    static constexpr std::array<const char*, 14> kButtons = {
        "buttonSouth",   "buttonNorth", "buttonWest",   "buttonEast", "leftShoulder",
        "rightShoulder", "leftTrigger", "rightTrigger", "start",      "select",
        "dpad/up",       "dpad/down",   "dpad/left",    "dpad/right"};
    const engine::Vector2 left(in.Axis("leftStickX"), in.Axis("leftStickY"));
    const engine::Vector2 right(in.Axis("rightStickX"), in.Axis("rightStickY"));
    // Also squared, so a stick must be pushed beyond about 0.1: a tilt of 0.05 gives 0.0025 and is
    // ignored, 0.2 gives 0.04 and counts.
    bool used = left.sqrMagnitude() > 0.01f || right.sqrMagnitude() > 0.01f;
    for (const char* button : kButtons) used = used || in.WasPressedThisFrame(InputDevice::Gamepad, button);
    if (used) {
      currentInputType = Enum_InputType::Gamepad;
      // Warps only on the switch to the gamepad. LateUpdate then stores Gamepad as the previous
      // kind, so continued pad use leaves the pointer alone.
      if (previousInputType != Enum_InputType::Gamepad) WarpMouseToScreenCenter();
    }
  }
}

GlobalSelectBox* HalcyInputManager::GetGlobalSelectBox() const { return globalSelectBox.Get(); }
