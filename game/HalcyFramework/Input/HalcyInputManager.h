#pragma once
// The game's one input arbiter. Screens, popups and panels that read input themselves
// register as input owners with the actions they use; activation takes effect five
// manager updates after the request, deactivation at once, so the press that closes
// one screen cannot also act on the screen below. It also blocks every enabled action at
// once (the tutorial), follows which device the player uses (shows the hardware cursor
// only for the mouse, moves the pointer away when play switches to a gamepad) and owns
// the keyboard/gamepad selection frame.
//
//   auto* input = HalcyInputManager::instance();
//   input->RegisterInputScript(this);
//   input->RegisterInputActionReference(this, submitAction);
//   input->SetInputScriptActive(this, true);
//   if (input->IsInputScriptActive(this) && submitAction->WasPressedThisFrame()) ...
//   input->UnregisterInputScript(this);  // when destroyed
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Color.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"
#include "game/HalcyFramework/Input/Enum_InputType.h"

class GlobalSelectBox;
class SelectableRectTransform;

class HalcyInputManager : public SceneSingleton<HalcyInputManager> {
 public:
  static constexpr const char* GLOBAL_SELECT_BOX_PATH = Addresses::kGlobalSelectBox;
  // Manager updates between an activation request and its effect.
  static constexpr int kActivationDelayFrames = 5;

  enum class Enum_WarpMouseToScreenType : std::int32_t { Center = 0, LeftTop = 1, RightBottom = 2 };

  // One input owner and the actions it reads.
  class RegisteredInputScript {
   public:
    engine::Ref<engine::Component> script;
    bool isInputActive = false;
    std::vector<engine::Ref<engine::InputAction>> inputActionReferences;  // a set, in added order

    // False (with a warning) when the reference is already there.
    bool AddInputActionReference(const engine::Ref<engine::InputAction>& reference);
    // False (with a warning) when it is not there.
    bool RemoveInputActionReference(const engine::Ref<engine::InputAction>& reference);
  };

  // A pending activation: its action runs when the count reaches 0.
  class DelayedActionClass {
   public:
    DelayedActionClass(engine::Ref<engine::Component> owner, std::function<void()> callback, int frames)
        : script(owner), action(std::move(callback)), delayFrame(frames) {}
    engine::Ref<engine::Component> script;
    std::function<void()> action;
    int delayFrame = 0;
    bool isExecuted = false;

    // Counts one frame down (the frame time is not used); runs the action on reaching 0.
    void Update(float deltaTime);
    void Execute();
  };

  // Settings.
  Enum_ChangeInputStyle changeInputStyle = Enum_ChangeInputStyle::Auto;
  // Squared mouse movement in one frame above which the mouse counts as used.
  float mouseDeltaThreshold = 5.0f;

  bool IsInputBlocked() const { return isInputBlocked; }
  // The same for the live input manager, without making one where there is none (false then).
  static bool IsAllInputBlocked() { return allInputBlocked; }
  // The device in use, counting this frame's input: the first read of a frame looks at
  // the devices, so a screen asking in its Update already sees the key or pad press that
  // switched from the mouse.
  Enum_InputType CurrentInputType() const {
    SeeThisFramesDevice();
    return currentInputType;
  }
  GlobalSelectBox* GetGlobalSelectBox() const;

  // Loads the selection-frame template; the start-up object calls it once.
  void InitInput();

  void RegisterInputScript(engine::Component* script);
  void UnregisterInputScript(engine::Component* script);
  // The same by handle: also finds the entry of an owner that is being destroyed.
  void UnregisterInputScript(const engine::Ref<engine::Component>& script);
  void RegisterInputActionReference(engine::Component* script,
                                    const engine::Ref<engine::InputAction>& reference);
  void SetInputScriptActive(engine::Component* script, bool isActive);
  void SetAllInputScriptActive(bool isActive);
  bool IsInputScriptActive(engine::Component* script);
  engine::Component* GetCurrentActiveScript() const;
  const std::vector<RegisteredInputScript>& registered() const { return registeredInputScripts; }
  bool HasPendingActivation(engine::Component* script) const;

  void BlockAllInput();
  void UnblockAllInput();

  void MakeGlobalSelectBox(SelectableRectTransform* target);
  void MakeGlobalSelectBox(SelectableRectTransform* target, engine::Color color, bool isGamePadOnly = true);
  void DestroyGlobalSelectBox();

  void SetInputType(Enum_InputType type) { currentInputType = type; }
  void SetWarpMouseToScreenType(Enum_WarpMouseToScreenType type, bool isWarp = true);
  Enum_WarpMouseToScreenType warpMouseToScreenType() const { return warpType; }
  void WarpMouseToScreenCenter() const;

 protected:
  void Awake() override;
  void OnOnDestroy() override { allInputBlocked = false; }
  void Update() override;
  void LateUpdate() override;
  // After the other components: an activation asked in this frame's updates counts this
  // frame, and the cursor follows what the frame's screens did.
  int ExecutionOrder() const override { return 1000; }

 private:
  RegisteredInputScript* FindEntry(const engine::Component* script);
  // The device check, once per frame: at the first read or after all updates.
  void SeeThisFramesDevice() const;
  void CheckLatestInputType() const;
  void UpdateCursorVisibility();
  void MakeGlobalSelectBoxObject(SelectableRectTransform* target);

  bool isInputBlocked = false;
  inline static bool allInputBlocked = false;
  static const bool allInputBlockedReset;  // each engine start begins unblocked
  std::vector<engine::Ref<engine::InputAction>> previouslyEnabledActions;
  // At most one per owner, in request order.
  std::vector<std::pair<engine::Ref<engine::Component>, DelayedActionClass>> delayedActions;
  // Written by the device check, which a read may run.
  mutable Enum_InputType currentInputType = Enum_InputType::Mouse;
  mutable std::int64_t deviceCheckedFrame = -1;
  engine::Ref<GlobalSelectBox> globalSelectBoxTemplate;
  engine::Ref<GlobalSelectBox> globalSelectBox;
  std::vector<RegisteredInputScript> registeredInputScripts;
  std::vector<engine::Ref<engine::Component>> removeList;
  Enum_InputType previousInputType = Enum_InputType::Mouse;
  Enum_WarpMouseToScreenType warpType = Enum_WarpMouseToScreenType::Center;
};
