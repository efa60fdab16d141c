/*
 * Drives the hub by passing input ownership around. The controller takes input at start, gives it
 * up when it opens a popup and takes it back in that popup's close action, so OnUpdate does
 * nothing while a popup is in charge. The settings popup sits one level deeper and trades input
 * with the menu instead. Callbacks hold a Ref to the controller and test it first, in case the hub
 * is gone when they run.
 */
#include "game/Scene/NodeScene.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Tutorial.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/UI/HubMenu/HubInputType.h"
#include "game/UI/HubMenu/SceneEntry.h"
#include "game/UI/HubMenu/UI_NodeSceneMenu.h"
#include "game/UI/NodeTree/NodeSceneManager.h"

// One enabled group is enough. The save is read on every call, so Refresh and OpenStage both see
// the current nodes.
bool NodeScene::AccessAllowed() {
  const SaveDataManager& save = SaveDataManager::instance();
  for (std::int32_t group : AccessNodeGroups) {
    if (save.GetNodeEnabled(group)) return true;
  }
  return false;
}

void NodeScene::OnAwake() {
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->RegisterInputScript(this);
}

void NodeScene::OnStart() {
  TimeScaleHelper::instance()->SetBaseTimeScale(1.0f);
  // A guard only: a pause popup destroyed with its stage already clears the pause in its
  // close steps; whatever else left it set must not freeze every behaviour of the hub.
  TimeScaleHelper::instance()->SetIsPaused(false);
  engine::Ref<NodeScene> self(this);
  if (auto* access = btn_Access.Get())
    access->onClick().AddListener([self] {
      if (self) self->OpenStage();
    });
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    for (const auto& action : {cancelAction, menuAction, viewAction, northAction, rightThumbstickAction,
                               navigateAction, RB_Action, LT_Action, RT_Action}) {
      // Actions left unset in the scene are skipped; the others are enabled and tied to the
      // registration made in OnAwake.
      if (!action) continue;
      action->Enable();
      input->RegisterInputActionReference(this, action);
    }
  }
  if (auto* b = btn_Options.Get())
    b->SetClickAction([self] {
      if (self) self->OpenOptions();
    });
  if (auto* b = btn_DisplayStat.Get())
    b->SetClickAction([self] {
      if (self) self->OpenDisplayStat();
    });
  Refresh();
  // Registering before RefreshAll lets that pass reach this object too.
  RefreshManager::instance()->RegisterRefreshable(gameObject());
  RefreshManager::instance()->RefreshAll();
  TimeScaleHelper::instance()->UpdateTimeScale();
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->SetInputScriptActive(this, true);
  if (engine::ScrollRect* scroll = scroll_Nodes.Get(); scroll && scroll->content()) {
    // The content size is measured once here. GamepadScroll uses it to turn normalized positions
    // into content units, and an axis whose size stays 0 does not scroll.
    scrollContentMaxWidth = scroll->content()->rect().width;
    scrollContentMaxHeight = scroll->content()->rect().height;
  }
  StartRoutine(checkTutorialRoutine());
  AchievementManager::instance()->CheckRetroactive();
}

void NodeScene::OnOnDestroy() {
  RefreshManager::instance()->UnregisterRefreshableSpecific(gameObject(), this);
  // The refresh registration is dropped even on quit, but the input manager is left alone while
  // the application shuts down.
  if (HalcyInputManager::ApplicationIsQuitting()) return;
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
}

// Updates the stats first, then sets the access button and the weapon hint to opposite states.
// Each is switched only when its current state differs, so repeated refreshes cause no needless
// activation.
void NodeScene::Refresh() {
  PlayerStat::instance()->UpdateOutgameStat();
  const bool allowed = AccessAllowed();
  if (auto* access = btn_Access.Get(); access && engine::ActiveSelf(access->gameObject()) != allowed) {
    engine::SetActive(access->gameObject(), allowed);
  }
  // Equal values mean the hint is in the wrong state: it has to be active exactly when access is
  // not allowed.
  if (auto* info = obj_SelectWeaponInfo.Get(); info && engine::ActiveSelf(*info) == allowed)
    engine::SetActive(*info, !allowed);
}

// Input is switched off only after the popup exists. A failed open logs the address and returns
// null with the hub still in control; otherwise nothing would be left to give the input back.
PopupBaseBehaviour* NodeScene::OpenPopup(const char* address) {
  PopupManager* popups = PopupManager::instance();
  PopupBaseBehaviour* popup = popups ? popups->InstantiatePopup<PopupBaseBehaviour>(address) : nullptr;
  if (!popup) {
    engine::Log::Error(fmt::format("[NodeScene] The popup could not be opened: {}", address));
    return nullptr;
  }
  engine::Ref<NodeScene> self(this);
  popup->SetCloseAction([self] {
    if (!self) return;
    if (HalcyInputManager* input = HalcyInputManager::instance())
      input->SetInputScriptActive(self.Get(), true);
  });
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->SetInputScriptActive(this, false);
  return popup;
}

void NodeScene::OpenStage() {
  // Checked again here because the button's visibility is only as recent as the last Refresh.
  if (AccessAllowed()) OpenPopup(Addresses::kSectorSelectPopup);
}

void NodeScene::OpenDisplayStat() { OpenPopup(Addresses::kStatusPopup); }

void NodeScene::OpenOptions() {
  // Both refs are reset in the close actions below; while either is set, another press opens
  // nothing.
  if (ui_NodeSceneMenu || ui_Options) return;
  PopupManager* popups = PopupManager::instance();
  UI_NodeSceneMenu* menu =
      popups ? popups->InstantiatePopup<UI_NodeSceneMenu>(Addresses::kMenuPopup) : nullptr;
  if (!menu) {
    engine::Log::Error(fmt::format("[NodeScene] The popup could not be opened: {}", Addresses::kMenuPopup));
    return;
  }
  ui_NodeSceneMenu = menu;
  engine::Ref<NodeScene> self(this);
  menu->SetOnExitToTitleAction([self] {
    if (self) self->ReturnTitleScene().Forget();
  });
  menu->SetOnSettingsAction([self] {
    if (!self || self->ui_Options) return;
    PopupManager* manager = PopupManager::instance();
    PopupBaseBehaviour* options =
        manager ? manager->InstantiatePopup<PopupBaseBehaviour>(Addresses::kOptionPopup) : nullptr;
    if (!options) return;
    self->ui_Options = options;
    options->SetCloseAction([self] {
      if (!self) return;
      self->ui_Options.Reset();
      // Closing the settings returns input to the menu beneath them. If the menu is already gone,
      // its own close action has handed input to the hub, so nothing is done here.
      if (HalcyInputManager* input = HalcyInputManager::instance(); input && self->ui_NodeSceneMenu)
        input->SetInputScriptActive(self->ui_NodeSceneMenu.Get(), true);
    });
    // The menu stays open under the settings but must not react to the same presses.
    if (HalcyInputManager* input = HalcyInputManager::instance(); input && self->ui_NodeSceneMenu)
      input->SetInputScriptActive(self->ui_NodeSceneMenu.Get(), false);
  });
  // Resume needs no work of its own; the input is handed back by the close action.
  menu->SetOnResumeAction([] {});
  menu->SetCloseAction([self] {
    if (!self) return;
    self->ui_NodeSceneMenu.Reset();
    if (HalcyInputManager* input = HalcyInputManager::instance())
      input->SetInputScriptActive(self.Get(), true);
  });
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->SetInputScriptActive(this, false);
}

engine::Task<> NodeScene::ReturnTitleScene() {
  // Clears the chosen sector before leaving, so that the shared parameter does not carry it into
  // the title scene.
  SceneParameter::instance()->SectorId = 0;
  co_await SceneEntry::Enter(Addresses::kTitleScene);
}

// Takes the list by value because it sorts it in place. For example, group 30 with node 0, group
// 10 with active node 5 and completed group 20 give 10, 30. With an empty isNodeActive only groups
// without a node can be due.
std::vector<std::int32_t> NodeScene::TutorialsToEnqueue(
    std::vector<TutorialGroup> groups, const std::function<bool(std::int32_t)>& isNodeActive) {
  std::sort(groups.begin(), groups.end(),
            [](const TutorialGroup& a, const TutorialGroup& b) { return a.groupId < b.groupId; });
  std::vector<std::int32_t> due;
  for (const TutorialGroup& g : groups) {
    if (g.completed) continue;
    if (g.nodeId <= 0 || (isNodeActive && isNodeActive(g.nodeId))) due.push_back(g.groupId);
  }
  return due;
}

engine::Routine NodeScene::checkTutorialRoutine() {
  // The check runs only after the current frame has ended and a further second has passed, not
  // during OnStart.
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForSeconds(1.0f);
  checkTutorial();
}

void NodeScene::checkTutorial() {
  if (!enqueueTutorial) return;  // no tutorial system in this hub
  const SaveDataManager& save = SaveDataManager::instance();
  std::vector<TutorialGroup> groups;
  for (const auto& [groupId, rows] : DataTableLoader::instance().Tutorial()) {
    // The node id is read from the first row, so a group without rows has to be skipped.
    if (rows.empty()) continue;
    groups.push_back({groupId, rows.begin()->second->node_ID, save.IsTutorialCompleted(groupId)});
  }
  for (std::int32_t group : TutorialsToEnqueue(std::move(groups), isNodeActivate)) enqueueTutorial(group);
}

// Only the direction of the stick counts here, since the caller has already put its strength into
// step. At position 95 with max 100 and step 10, stick 0.5 gives 100 and stick -0.5 gives 85;
// within 0.1 of the centre the position stays.
float NodeScene::ScrollAxis(float position, float max, float stick, float step) {
  if (stick > 0.1f) return std::min(position + step, max);
  if (stick < -0.1f) return std::max(position - step, 0.0f);
  return position;
}

void NodeScene::GamepadScroll(float dt) {
  engine::ScrollRect* scroll = scroll_Nodes.Get();
  if (!scroll || !scroll->content() || !navigateAction) return;
  // The position is read back from the scroll view on each call, so a change made by other means
  // is kept and not overwritten by an old value.
  scrollContentWidth = scroll->horizontalNormalizedPosition() * scrollContentMaxWidth;
  scrollContentHeight = scroll->verticalNormalizedPosition() * scrollContentMaxHeight;
  const float a = RB_Action && RB_Action->IsPressed() ? LBScrollAcceleration : 1.0f;
  // Compensates for zoom: at scale 2 the step is halved. The floor of 0.1 limits k to 10 and
  // prevents a division by zero.
  const float k = 1.0f / std::max(scroll->content()->localScale().x, 0.1f);
  const engine::Vector2 v = navigateAction->ReadVector2();
  // The size test also protects the division that turns the result back into a normalized
  // position.
  if (std::abs(v.y) > 0.1f && scrollContentMaxHeight > 0) {
    // With the default sensitivity, scale 1, the stick fully up and a height of 1000, this moves
    // 50 units per second, or 70 while RB is held.
    const float step = a * GamePadScrollSensitivity * scrollContentMaxHeight * k * std::abs(v.y) * dt;
    scrollContentHeight = ScrollAxis(scrollContentHeight, scrollContentMaxHeight, v.y, step);
    scroll->SetVerticalNormalizedPosition(scrollContentHeight / scrollContentMaxHeight);
  }
  if (std::abs(v.x) > 0.1f && scrollContentMaxWidth > 0) {
    const float step = a * GamePadScrollSensitivity * scrollContentMaxWidth * k * std::abs(v.x) * dt;
    scrollContentWidth = ScrollAxis(scrollContentWidth, scrollContentMaxWidth, v.x, step);
    scroll->SetHorizontalNormalizedPosition(scrollContentWidth / scrollContentMaxWidth);
  }
}

void NodeScene::OnUpdate(float deltaTime) {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  const Enum_InputType type = HubInputType(*input);
  if (type == Enum_InputType::Mouse || type == Enum_InputType::Keyboard) {
    if (cancelAction && cancelAction->WasPressedThisFrame()) OpenOptions();
    // Scrolling and zooming below are for the gamepad only.
    return;
  }
  if (type != Enum_InputType::Gamepad) return;
  engine::Ref<NodeScene> self(this);
  if (menuAction && menuAction->WasPressedThisFrame()) OpenOptions();
  if (viewAction && viewAction->WasPressedThisFrame()) OpenDisplayStat();
  // Invokes the button's own click listeners, so the press acts like a click, but only while the
  // button is visible in the hierarchy.
  if (northAction && northAction->WasPressedThisFrame())
    if (engine::Button* access = btn_Access.Get(); access && engine::ActiveInHierarchy(access->gameObject()))
      access->onClick().Invoke();
  // A handler above may have ended this scene, so members are used further on only if the
  // controller still exists.
  if (!self) return;
  if (navigateAction) GamepadScroll(deltaTime);
  NodeSceneManager* map = NodeSceneManager::instance();
  if (!map) return;
  const engine::Vector2 pointer = engine::Engine::Current().input().mousePosition();
  // Scaling by deltaTime keeps the zoom speed independent of the frame rate. With both triggers
  // held, the two calls pass equal and opposite amounts.
  if (LT_Action && LT_Action->IsPressed())
    map->ZoomAtMousePosition(-(GamePadZoomSensitivity * deltaTime), pointer, 0);
  if (RT_Action && RT_Action->IsPressed())
    map->ZoomAtMousePosition(GamePadZoomSensitivity * deltaTime, pointer, 0);
}
