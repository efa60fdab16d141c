#pragma once
// NodeScene: the hub's scene controller. At start it resets the game speed, wires the access,
// menu and status buttons and the hub's input actions, refreshes every hub view and runs the
// retroactive achievement check; a second later it queues the tutorials that are due. Each
// frame it turns cancel (keys), menu, view and north (gamepad) into the menu, the status
// popup and the stage picker, and on a gamepad scrolls the map with the stick and zooms it
// with the triggers. The access button (deploy to a stage) shows once one of the four weapon
// nodes is enabled.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"

class UI_NodeSceneMenu;
class PopupBaseBehaviour;

class NodeScene : public HalcyBehaviour, public IRefreshable {
 public:
  static constexpr std::array<std::int32_t, 4> AccessNodeGroups{2000, 2010, 2020, 2030};

  engine::Ref<engine::Button> btn_Access;
  engine::Ref<engine::GameObject> obj_SelectWeaponInfo;
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::InputAction> menuAction;
  engine::Ref<engine::InputAction> viewAction;
  engine::Ref<engine::InputAction> northAction;
  engine::Ref<engine::InputAction> rightThumbstickAction;
  engine::Ref<engine::InputAction> navigateAction;
  engine::Ref<engine::InputAction> RB_Action;
  engine::Ref<engine::InputAction> LT_Action;
  engine::Ref<engine::InputAction> RT_Action;
  engine::Ref<SimpleButton> btn_Options;
  engine::Ref<SimpleButton> btn_DisplayStat;
  engine::Ref<engine::ScrollRect> scroll_Nodes;
  engine::Ref<UI_NodeSceneMenu> ui_NodeSceneMenu;
  engine::Ref<PopupBaseBehaviour> ui_Options;
  float GamePadZoomSensitivity = 1.0f;
  float GamePadScrollSensitivity = 0.05f;
  float LBScrollAcceleration = 1.4f;
  float scrollContentMaxWidth = 0;
  float scrollContentMaxHeight = 0;
  float scrollContentWidth = 0;
  float scrollContentHeight = 0;
  // Queues one tutorial group; set by the tutorial system when the hub has one.
  std::function<void(std::int32_t)> enqueueTutorial;
  // Whether a node's cell is active, for the tutorial check; none: every node counts as hidden.
  std::function<bool(std::int32_t)> isNodeActivate;

  // True while at least one weapon node is enabled.
  static bool AccessAllowed();
  void Refresh() override;
  void OpenStage();
  void OpenDisplayStat();
  void OpenOptions();
  // The menu's exit: back to the title scene through the loading transition.
  engine::Task<> ReturnTitleScene();
  // The tutorial groups that are due, in ascending id order: not completed, and either
  // tied to no node (node id 0 or less) or to a node whose cell is active.
  struct TutorialGroup {
    std::int32_t groupId = 0;
    std::int32_t nodeId = 0;  // the group's first row's node
    bool completed = false;
  };
  static std::vector<std::int32_t> TutorialsToEnqueue(std::vector<TutorialGroup> groups,
                                                      const std::function<bool(std::int32_t)>& isNodeActive);
  // One gamepad scroll step on one axis: the new position in content units.
  static float ScrollAxis(float position, float max, float stick, float step);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override;

 private:
  engine::Routine checkTutorialRoutine();
  void checkTutorial();
  void GamepadScroll(float dt);
  // Opens a popup that hands input back to this controller when it closes.
  PopupBaseBehaviour* OpenPopup(const char* address);
};
