/*
 * Connects the panels' buttons either to a popup or to a scene change. Popup buttons share
 * OpenHubPopup, which pairs switching the owner's input off with a close action that switches it
 * on. Scene buttons turn themselves non-interactable before starting a task that nobody awaits, so
 * a repeated press starts no second one.
 */
#include "game/UI/HubMenu/UI_Node_ModePanels.h"

#include "engine/core/ObjectCalls.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/HubMenu/SceneEntry.h"
#include "game/UI/HubMenu/UI_Mode_Benchmark_Level.h"
#include "game/UI/HubMenu/UI_Mode_Overclock_Level.h"

bool OpenHubPopup(const std::string& address, engine::Component* inputOwner) {
  PopupManager* popups = PopupManager::instance();
  PopupBaseBehaviour* popup = popups ? popups->InstantiatePopup<PopupBaseBehaviour>(address) : nullptr;
  // Returns before input is touched, so a failed open cannot leave the owner switched off.
  if (!popup) return false;
  // Held as a Ref because the owner may be gone by the time the popup closes.
  engine::Ref<engine::Component> owner(inputOwner);
  popup->SetCloseAction([owner] {
    if (!owner) return;
    if (HalcyInputManager* input = HalcyInputManager::instance())
      input->SetInputScriptActive(owner.Get(), true);
  });
  // With a null owner the popup still opens and no input script is switched.
  if (HalcyInputManager* input = HalcyInputManager::instance(); input && inputOwner)
    input->SetInputScriptActive(inputOwner, false);
  return true;
}

void UI_Node_ModeOverclock::OnStart() {
  engine::Ref<UI_Node_ModeOverclock> self(this);
  if (auto* b = btn_ModeLevel.Get())
    b->SetClickAction([self] {
      if (self) OpenHubPopup(UI_Mode_Overclock_Level::kAddress, self->inputOwner.Get());
    });
}

void UI_Node_ModeBenchmark::OnStart() {
  engine::Ref<UI_Node_ModeBenchmark> self(this);
  if (auto* b = btn_ModeLevel.Get())
    b->SetClickAction([self] {
      if (self) OpenHubPopup(UI_Mode_Benchmark_Level::kAddress, self->inputOwner.Get());
    });
  if (auto* b = btn_ModuleInventory.Get())
    b->SetClickAction([self] {
      if (self) OpenHubPopup(kModulePanelAddress, self->inputOwner.Get());
    });
}

void UI_Node_Mode_Dummy::OnStart() {
  engine::Ref<UI_Node_Mode_Dummy> self(this);
  if (auto* b = btn_Enter.Get())
    b->SetClickAction([self] {
      if (!self || !self->btn_Enter || !self->btn_Enter->interactable()) return;
      self->btn_Enter->SetInteractable(false);
      EnterDummyStageScene().Forget();
    });
}

engine::Task<> UI_Node_Mode_Dummy::EnterDummyStageScene() { co_await SceneEntry::Enter(kDummyScene); }

void UI_Node_Mode_ExtraStage::OnStart() {
  // Read once at start; a later change in the save does not reach the panel by itself.
  const bool cleared = SaveDataManager::instance().IsClearExtraStage(groupId);
  if (auto* b = btn_Cleared.Get()) {
    engine::SetActive(b->gameObject(), cleared);
    b->SetInteractable(false);
  }
  // The opposite of the cleared button's state, so one of the two shows at a time.
  if (auto* b = btn_Enter.Get()) engine::SetActive(b->gameObject(), !cleared);
  engine::Ref<UI_Node_Mode_ExtraStage> self(this);
  if (auto* b = btn_Enter.Get())
    b->SetClickAction([self] {
      if (!self || !self->btn_Enter || !self->btn_Enter->interactable()) return;
      // Checked before the button is disabled, so a group missing from the table leaves it usable.
      if (!DataTableLoader::instance().Mode_ExtraStage().contains(self->groupId)) return;
      self->btn_Enter->SetInteractable(false);
      EnterExtraStageScene(self->groupId).Forget();
    });
}

engine::Task<> UI_Node_Mode_ExtraStage::EnterExtraStageScene(int groupId) {
  // Written before the scene change begins; the id is a copy, so the task does not depend on the
  // panel.
  SceneParameter::instance()->ExtraStageGroupId = groupId;
  co_await SceneEntry::Enter(kExtraStageScene);
}
