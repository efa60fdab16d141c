#pragma once
// TutorialCheckManager: the hub's tutorial queue. Node cells register themselves and queue the
// tutorial of their node group when they show; the queue shows one tutorial at a time, in the
// order queued and each group once. From the enqueue until the tutorial is on screen all
// input is held. Each tutorial first moves the node map to the table's point and zoom; a
// tutorial with page templates then opens the paged popup (UI_Tutorial_Frame), whose proceed
// button records it as completed, while one without pages is recorded one second after the
// map has settled. Made by the node scene on first use and kept across scene loads.
//
//   TutorialCheckManager::instance()->EnqueueTutorial(30);
//   TutorialCheckManager::instance()->IsNodeActivate(2000);
//
// A tutorial whose frame cannot be opened gives the input back, stays uncompleted and is not
// queued again until the next launch.
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/InputAction.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class UI_Tutorial_Frame;

class TutorialCheckManager : public SceneSingleton<TutorialCheckManager> {
 public:
  static constexpr float kPollInterval = 0.04f;
  static constexpr float kEnqueueDelay = 0.1f;
  // How long a map-focus tutorial keeps the map still after it has settled.
  static constexpr float kFocusHoldSeconds = 1.0f;

  // Node group id -> that node's cell; a cell of an unloaded scene reads as none.
  std::map<std::int32_t, engine::Ref<engine::GameObject>> nodeActivateSet;
  // Tutorial groups waiting to be shown, first in first out, each at most once.
  std::deque<std::int32_t> tutorialQueue;
  engine::Ref<UI_Tutorial_Frame> currentTutorialPopup;
  float updateDelay = kPollInterval;
  // The tutorial being shown; -1 while none is.
  std::int32_t currentTutorialGroupId = -1;
  engine::RoutineHandle variable_FocusTutorial;
  engine::RoutineHandle variable_OpenTutorial;
  // The frame's template; tests point it elsewhere.
  std::string frameAddress = Addresses::kTutorialFrame;

  // Registers (or replaces) the cell of a node group.
  void CheckNodeActivate(std::int32_t nodeId, engine::GameObject& cell);
  // The node's cell is registered, still exists and is shown in the hierarchy.
  bool IsNodeActivate(std::int32_t nodeId) const;
  // Forgets every registered cell (the save reset).
  void ResetData();
  // Queues the group unless it is queued or on screen already, and holds all input until it
  // shows (from the next poll when another tutorial is on screen).
  void EnqueueTutorial(std::int32_t groupId);
  void BlockInputForTutorial();
  void UnblockInputForTutorial();
  bool IsInputBlockedForTutorial() const;
  // Takes the head of the queue and opens it; false (input given back) when the queue is
  // empty or the head is completed already.
  bool DequeueTutorial();
  void OpenTutorial(std::int32_t groupId);
  // A group whose frame failed to open this launch.
  bool HasFailed(std::int32_t groupId) const { return failedGroups_.contains(groupId); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnOnDestroy() override;

 private:
  engine::Routine Routine_OpenTutorial(std::int32_t groupId);
  engine::Routine Routine_FocusTutorial(std::int32_t groupId, bool isUnblockInput);
  void CloseCurrentPopup();
  // The tutorial could not be shown: input and scrolling back, the queue free, the group
  // left uncompleted.
  void GiveUp(std::int32_t groupId, const std::string& why);
  void InstallHooks();
  // While the block lasts: holds the actions, input owners and event system that came up
  // after it.
  void HoldLateInput();
  // Ends the block; the input owners it switched off come back now, or (a popup tutorial)
  // when the popup closes.
  void ReleaseInputHold(bool restoreOwners);
  void RestoreInputOwners();

  std::set<std::int32_t> failedGroups_;
  bool hooksInstalled_ = false;
  // The event system held while input is blocked (pointer and navigation events come from
  // the devices, not from the input actions the input manager switches off).
  engine::Ref<engine::EventSystem> heldEvents_;
  std::vector<engine::Ref<engine::InputAction>> lateActions_;
  std::vector<engine::Ref<engine::Component>> heldOwners_;
};
