/*
 * Shows queued tutorial groups one after another while player input is held. Update polls the
 * queue, blocks input and takes the head; OpenTutorial then starts two routines side by side, one
 * moving the map and one opening the popup if the first row calls for it. currentTutorialGroupId
 * is the gate: no further group is taken until the focus routine, the popup's close action or
 * GiveUp sets it back to -1. What was switched off is remembered in lateActions_, heldOwners_ and
 * heldEvents_, so that exactly that is switched on again.
 */
#include "game/Tutorial/TutorialCheckManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/Managers/LoadingManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Tutorial/TutorialRows.h"
#include "game/Tutorial/UI_Tutorial_Frame.h"
#include "game/UI/NodeTree/NodeSceneManager.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"
#include "game/UI/Options/UI_Options.h"

namespace {
void MapScrollEnabled(bool enabled) {
  if (NodeSceneManager* map = NodeSceneManager::instance()) map->ScrollEnabled(enabled);
}
}  // namespace

void TutorialCheckManager::Awake() {
  // Comes first because the check below compares this object with the instance settled here.
  CreateInstance();
  // A second queue (one the singleton repair is about to remove) leaves the hooks alone.
  if (instance() == this) InstallHooks();
}

void TutorialCheckManager::Start() { SetDontDestroy(true); }

void TutorialCheckManager::InstallHooks() {
  // The cells and the options sit below this queue; they reach it through these hooks,
  // which do nothing once the queue is gone.
  engine::Ref<TutorialCheckManager> self(this);
  UI_Node_Slot_Default::RegisterTutorialNode() = [self](std::int32_t nodeId, engine::GameObject& cell) {
    if (self) self->CheckNodeActivate(nodeId, cell);
  };
  UI_Node_Slot_Default::EnqueueTutorial() = [self](std::int32_t groupId) {
    if (self) self->EnqueueTutorial(groupId);
  };
  UI_Options::ResetTutorialData() = [self] {
    if (self) self->ResetData();
  };
  // Remembered so that a duplicate, which never installed hooks, does not clear the live queue's
  // hooks when it is destroyed.
  hooksInstalled_ = true;
}

void TutorialCheckManager::OnOnDestroy() {
  if (hooksInstalled_) {
    UI_Node_Slot_Default::RegisterTutorialNode() = nullptr;
    UI_Node_Slot_Default::EnqueueTutorial() = nullptr;
    UI_Options::ResetTutorialData() = nullptr;
  }
  // The owners are restored separately because they can still be held when the block is already
  // over, as they are while a popup is on screen.
  if (IsInputBlockedForTutorial()) ReleaseInputHold(false);
  RestoreInputOwners();
}

void TutorialCheckManager::CheckNodeActivate(std::int32_t nodeId, engine::GameObject& cell) {
  nodeActivateSet[nodeId] = engine::Ref<engine::GameObject>(&cell);
}

bool TutorialCheckManager::IsNodeActivate(std::int32_t nodeId) const {
  const auto it = nodeActivateSet.find(nodeId);
  if (it == nodeActivateSet.end()) return false;
  const engine::GameObject* cell = it->second.Get();
  return cell && engine::ActiveInHierarchy(*cell);
}

// The queue, the running tutorial and failedGroups_ are left as they are.
void TutorialCheckManager::ResetData() { nodeActivateSet.clear(); }

// Completed groups are accepted here; DequeueTutorial drops them when they reach the head.
void TutorialCheckManager::EnqueueTutorial(std::int32_t groupId) {
  if (failedGroups_.contains(groupId) || groupId == currentTutorialGroupId) return;
  if (std::find(tutorialQueue.begin(), tutorialQueue.end(), groupId) != tutorialQueue.end()) return;
  tutorialQueue.push_back(groupId);
  updateDelay = kEnqueueDelay;
  // While a tutorial is on screen its popup keeps the input; the poll holds it again before
  // the next one opens.
  if (currentTutorialGroupId < 0) BlockInputForTutorial();
}

// The manager's block must come first, since HoldLateInput returns at once without it. Calling
// this again during a block is harmless: owners are listed once and a held event system is kept.
void TutorialCheckManager::BlockInputForTutorial() {
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->BlockAllInput();
  HoldLateInput();
}

void TutorialCheckManager::HoldLateInput() {
  if (!IsInputBlockedForTutorial()) return;
  // The block switches off the actions enabled at that moment; screens that start later (the
  // hub's controller starts after its cells have queued their tutorials) enable theirs
  // afterwards, and those are held here until the block ends.
  for (const engine::Ref<engine::InputAction>& action : engine::InputSystem::ListEnabledActions()) {
    if (!action) continue;
    action->Disable();
    lateActions_.push_back(action);
  }
  // An active input owner takes its actions back whatever the block says, so the owners are
  // switched off for as long as the tutorial holds the input.
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    // Collected first and switched off in a second loop, so the registration list is not being
    // walked while owners change state.
    std::vector<engine::Component*> active;
    for (const HalcyInputManager::RegisteredInputScript& entry : input->registered())
      if (engine::Component* owner = entry.script.Get(); owner && entry.isInputActive) active.push_back(owner);
    for (engine::Component* owner : active) {
      input->SetInputScriptActive(owner, false);
      // An owner that becomes active again during the block is switched off again but listed only
      // once.
      if (std::find(heldOwners_.begin(), heldOwners_.end(), engine::Ref<engine::Component>(owner)) ==
          heldOwners_.end())
        heldOwners_.emplace_back(owner);
    }
  }
  // A held event system that was destroyed with its scene reads as empty, and the current one is
  // then held in its place.
  if (heldEvents_) return;
  if (engine::EventSystem* events = engine::EventSystem::current(); events && events->enabled()) {
    events->SetEnabled(false);
    heldEvents_ = events;
  }
}

void TutorialCheckManager::UnblockInputForTutorial() { ReleaseInputHold(true); }

void TutorialCheckManager::ReleaseInputHold(bool restoreOwners) {
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnblockAllInput();
  for (const engine::Ref<engine::InputAction>& action : lateActions_)
    if (action) action->Enable();
  lateActions_.clear();
  if (engine::EventSystem* events = heldEvents_.Get()) events->SetEnabled(true);
  heldEvents_.Reset();
  if (restoreOwners) RestoreInputOwners();
}

// The list is emptied even when the manager or an owner is gone, so no owner is switched on twice.
void TutorialCheckManager::RestoreInputOwners() {
  HalcyInputManager* input = HalcyInputManager::instance();
  for (const engine::Ref<engine::Component>& owner : heldOwners_)
    if (input && owner) input->SetInputScriptActive(owner.Get(), true);
  heldOwners_.clear();
}

// The state lives in the input manager; without one nothing counts as blocked and HoldLateInput
// does nothing.
bool TutorialCheckManager::IsInputBlockedForTutorial() const {
  const HalcyInputManager* input = HalcyInputManager::instance();
  return input && input->IsInputBlocked();
}

void TutorialCheckManager::Update() {
  // Ahead of the delay's early return, so input that comes up between two polls is held in the
  // same frame.
  HoldLateInput();
  // Counted in fixed steps, whatever the frame time; it runs during the pause too.
  if (updateDelay > 0) {
    // The update that crosses zero still returns. With a step of 0.03, the enqueue delay of 0.1
    // runs 0.07, 0.04, 0.01, -0.02, and the fifth update takes the head.
    updateDelay -= engine::Time::fixedDeltaTime();
    return;
  }
  if (currentTutorialGroupId < 0 && !tutorialQueue.empty()) {
    // Needed again here because an earlier popup, or a completed head, has ended the block made at
    // the enqueue.
    BlockInputForTutorial();
    DequeueTutorial();
  }
  updateDelay = kPollInterval;
}

// Takes one group per call. With 10 (completed) and 30 queued, the first poll drops 10 and gives
// the input back; the next poll blocks it again and opens 30.
bool TutorialCheckManager::DequeueTutorial() {
  if (!tutorialQueue.empty()) {
    const std::int32_t groupId = tutorialQueue.front();
    tutorialQueue.pop_front();
    if (!SaveDataManager::instance().IsTutorialCompleted(groupId)) {
      OpenTutorial(groupId);
      return true;
    }
  }
  UnblockInputForTutorial();
  return false;
}

void TutorialCheckManager::OpenTutorial(std::int32_t groupId) {
  // Set before the row check, because GiveUp frees the queue only when this id matches its group.
  currentTutorialGroupId = groupId;
  // Leftover routines are stopped so that a late step of an earlier tutorial cannot clear the id
  // of this one.
  StopRoutine(variable_OpenTutorial);
  StopRoutine(variable_FocusTutorial);
  variable_OpenTutorial = {};
  variable_FocusTutorial = {};
  const auto first = TutorialRows::FirstRow(groupId);
  if (!first) {
    GiveUp(groupId, "the tutorial table has no rows for it");
    return;
  }
  variable_OpenTutorial = StartRoutine(Routine_OpenTutorial(groupId));
  // The map starts moving while the popup's Open_Delay runs. The flag is true without a popup,
  // which leaves the focus routine to end the tutorial.
  variable_FocusTutorial = StartRoutine(Routine_FocusTutorial(groupId, !TutorialRows::IsPopupTutorial(*first)));
}

void TutorialCheckManager::CloseCurrentPopup() {
  if (UI_Tutorial_Frame* popup = currentTutorialPopup.Get()) popup->PopupClose(PopupCloseCode::TutorialReplaced);
  currentTutorialPopup.Reset();
}

void TutorialCheckManager::GiveUp(std::int32_t groupId, const std::string& why) {
  engine::Log::Error(fmt::format("[TutorialCheckManager] Tutorial {} cannot be shown: {}", groupId, why));
  failedGroups_.insert(groupId);
  // Stopped so that a pending map move does not run after scrolling is given back. The open
  // routine needs no stop: it calls this itself and then returns.
  StopRoutine(variable_FocusTutorial);
  variable_FocusTutorial = {};
  if (currentTutorialGroupId == groupId) currentTutorialGroupId = -1;
  if (IsInputBlockedForTutorial()) UnblockInputForTutorial();
  MapScrollEnabled(true);
}

engine::Routine TutorialCheckManager::Routine_OpenTutorial(std::int32_t groupId) {
  const auto first = TutorialRows::FirstRow(groupId);
  if (!first) co_return;
  if (!TutorialRows::IsPopupTutorial(*first)) {
    CloseCurrentPopup();
    co_return;
  }
  co_await engine::WaitForSeconds(first->Open_Delay);
  CloseCurrentPopup();
  PopupManager* popups = PopupManager::instance();
  UI_Tutorial_Frame* frame = popups ? popups->InstantiatePopup<UI_Tutorial_Frame>(frameAddress) : nullptr;
  if (!frame) {
    GiveUp(groupId, fmt::format("the frame '{}' does not open", frameAddress));
    co_return;
  }
  currentTutorialPopup = frame;
  frame->InitData(groupId);
  engine::Ref<TutorialCheckManager> self(this);
  // Completion is not recorded here; the frame's Proceed does that before it closes. This only
  // frees the queue for the next poll and gives the owners their input back.
  frame->SetCloseAction([self] {
    if (!self) return;
    self->currentTutorialPopup.Reset();
    self->currentTutorialGroupId = -1;
    self->RestoreInputOwners();
  });
  // The popup takes the keys and buttons; the screens below get them back when it closes.
  ReleaseInputHold(false);
  // The focus routine switched scrolling off and returns early for a popup tutorial, so it is
  // switched on here.
  MapScrollEnabled(true);
}

engine::Routine TutorialCheckManager::Routine_FocusTutorial(std::int32_t groupId, bool isUnblockInput) {
  MapScrollEnabled(false);
  const auto first = TutorialRows::FirstRow(groupId);
  if (!first) co_return;
  // Move_Delay starts counting only once loading is over.
  co_await engine::WaitWhile([] { return LoadingManager::IsLoading(); });
  co_await engine::WaitForSeconds(first->Move_Delay);
  float settle = 0;
  if (NodeSceneManager* map = NodeSceneManager::instance()) {
    // The table's point is negated on both axes: transform_x 120 and transform_y -40 are passed as
    // (-120, 40).
    map->ZoomToCenter(engine::Vector2(-first->transform_x, -first->transform_y), first->transform_scale, [] {});
    settle = map->ScrollDuration;
  }
  co_await engine::WaitForSeconds(settle);
  // The map is looked up again after the wait, as it may have gone with its scene in the meantime.
  if (NodeSceneManager* map = NodeSceneManager::instance()) map->StopScrollInertia();
  if (!isUnblockInput) co_return;
  co_await engine::WaitForSeconds(kFocusHoldSeconds);
  // No wait lies between these steps, so Update cannot find the queue free while the group is
  // still unrecorded.
  UnblockInputForTutorial();
  currentTutorialGroupId = -1;
  SaveDataManager::instance().SetTutorialData(groupId);
  MapScrollEnabled(true);
}
