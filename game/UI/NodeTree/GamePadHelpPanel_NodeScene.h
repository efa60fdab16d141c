#pragma once
// The hub's gamepad control help: the panel slides in while a gamepad drives the hub (the
// scene controller's input is active and no screen sits over it) and slides out otherwise;
// the left bumper shows or hides the longer guide.
//
//   panel.inputOwner = &nodeScene;   // whose input activity lets the panel show
//   panel.tween_appear / tween_disappear: the slide in and out
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Input/Enum_InputType.h"
#include "game/HalcyFramework/UI/UITweenPosition.h"

class GamePadHelpPanel_NodeScene : public HalcyUIBehaviour {
 public:
  static bool IsActiveShow() { return isActiveShow; }
  static GamePadHelpPanel_NodeScene* instance() { return _instance.Get(); }

  Enum_InputType currentInputType = Enum_InputType::None;
  engine::Ref<engine::GameObject> obj_GamePad;
  engine::Ref<engine::GameObject> obj_Guide;
  engine::Ref<engine::InputAction> LB_Action;
  engine::Ref<UITweenPosition> tween_appear;
  engine::Ref<UITweenPosition> tween_disappear;
  // The hub scene controller, whose input script must be active for the panel to show.
  engine::Ref<engine::Component> inputOwner;
  bool isGuideShow = false;
  std::optional<bool> isShowToggle;

  // Slides the panel in (true) or out; only when the wish differs from the last one.
  void ShowPanel(bool show);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnOnDestroy() override;

 private:
  bool SceneInputActive() const;
  static inline bool isActiveShow = true;
  static inline engine::Ref<GamePadHelpPanel_NodeScene> _instance;
  engine::Connection disappearDone_;
};
