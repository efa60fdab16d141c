/*
 * Runs the module panel as a set of modes: SetModulePanelMode switches between idle, breaking and
 * equipping, and each mode sets the hover callbacks, hit tests and dimming of the buttons on both
 * sides. ModeNone takes back what the other two set. Pointer input arrives through callbacks
 * connected in OnStart, while the gamepad is polled in OnLateUpdate and ends in the same methods.
 * tmp_InventorySlot is the module being equipped and BreakModuleButtons are those chosen for
 * breaking. Equipping, unequipping and breaking update the save data, then the button lists and
 * the display.
 */
#include "game/UI/ModulePanel/UI_Module_Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneQueries.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/UI/ModulePanel/ModuleInstances.h"
#include "game/UI/ModulePanel/ModuleRules.h"
#include "game/UI/ModulePanel/UI_Module_Infomation.h"
#include "game/UI/NodeTree/GamePadNodeCursor.h"
#include "game/UI/NodeTree/UI_Node_Slot_WeaponBranch.h"

namespace {
// The open panel, set in OnStart and cleared on close or disable, so Current() returns null while
// none is open.
engine::Ref<UI_Module_Panel> s_current;

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
  for (const auto& o : objects)
    if (o) engine::SetActive(*o, show);
}

// The node cursor is switched off while the panel is open and on again in OnClose; without one in
// the scene nothing happens.
void SetCursor(bool active) {
  if (auto* cursor = engine::FindFirstObjectByType<GamePadNodeCursor>()) cursor->SetGamePadCursorActive(active);
}
}  // namespace

UI_Module_Panel* UI_Module_Panel::Current() { return s_current.Get(); }

void UI_Module_Panel::OnAwake() {
  ShowAll(obj_InfomationBlock, false);
  ShowAll(obj_EquipModeBlock, false);
}

// Connects the controls and restores the saved page before the inventory is filled and the first
// item gets the focus. The input manager may be null, so each use of it is guarded.
void UI_Module_Panel::OnStart() {
  s_current = this;
  SetCursor(false);
  // A submit press must not reach the button that opened the panel behind it.
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input && input->CurrentInputType() == Enum_InputType::Gamepad)
    input->SetWarpMouseToScreenType(HalcyInputManager::Enum_WarpMouseToScreenType::LeftTop, true);
  if (input) input->RegisterInputScript(this);
  // Handlers keep a Ref and test it, since they can be called after the panel is gone.
  engine::Ref<UI_Module_Panel> self(this);
  for (auto& b : btn_InfomationBlock)
    if (b) b->onClick().Connect([self] {
        if (self) self->_infomationBlockClickAction();
      }).Release();
  for (auto& b : btn_EquipModeBlock)
    if (b) b->onClick().Connect([self] {
        if (self) self->_equipModeBlockClickAction();
      }).Release();
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  if (inventory)
    inventory->SetBreakButtonAction([self](bool on) {
      if (self && self->ui_module_equip) self->ui_module_equip->SetDimmed(on);
    });
  // Read once and handed to the hold button, so holding by pointer and holding the submit key take
  // the same time.
  submitPressDuration = KeyHoldTime();
  if (inventory) {
    inventory->SetPressHoldKeyInterval(submitPressDuration);
    if (HoldButton* hold = inventory->Btn_PressHoldKey()) {
      hold->SetHoldAction([self] {
        if (self) self->_breakConfirmAction();
      });
      hold->SetHoldTickAction([self](float held) {
        if (!self) return;
        self->submitPressedTime = held;
        // The fill is the held share of the duration: 0.3 of 0.6 seconds gives 0.5. A duration of
        // 0 shows a full ring instead of dividing by zero.
        self->SetFill(self->submitPressDuration > 0 ? held / self->submitPressDuration : 1);
      });
      hold->SetHoldEndAction([self] {
        if (!self) return;
        self->submitPressedTime = 0;
        self->SetFill(0);
      });
    }
    SetFill(0);
  }
  for (std::size_t i = 0; i < btn_EquipPages.size(); ++i)
    if (auto* b = btn_EquipPages[i].Get())
      b->SetClickAction([self, i] {
        if (self) self->SelectPage(static_cast<int>(i), false);
      });
  ShowAll(obj_EquipPagesActive, false);
  const int saved = SaveDataManager::instance().GetModulePageIndex();
  // The saved index comes from outside the panel, so it is checked against the page marks before
  // use.
  if (saved >= 0 && saved < static_cast<int>(obj_EquipPagesActive.size()) && obj_EquipPagesActive[saved])
    engine::SetActive(*obj_EquipPagesActive[saved], true);
  // Pages count from 0 inside and from 1 on screen, so index 0 reads PAGE 01.
  if (auto* t = t_PageIndex.Get()) t->SetText(engine::Format("PAGE {0:00}", saved + 1));
  equipPageIndex = saved;
  if (input) {
    for (const auto& action : {cancelAction, submitAction, LB_Action, RB_Action, LT_Action, RT_Action,
                               navigateAction, viewAction, menuAction, northAction, westAction}) {
      // An action that is not assigned is skipped; pressed() in GamepadInput later treats it as
      // not pressed.
      if (!action) continue;
      action->Enable();
      input->RegisterInputActionReference(this, action);
    }
    input->SetInputScriptActive(this, true);
  }
  // Must come before the focus calls below, because it fills the filteredModules list they index.
  if (inventory) inventory->InitInventory();
  // Set before SetGamePadFocusType, which shows the focus frame and mark only when this flag is
  // on.
  gamepadMarksShown = input && input->CurrentInputType() == Enum_InputType::Gamepad;
  SetGamePadFocusType(Enum_GamePadFocusType::InventoryPanel);
  SetSelectItemSlot(0, false);
}

void UI_Module_Panel::SetFill(float v) const {
  if (auto* inventory = ui_module_inventory.Get()) inventory->SetPressHoldKeyFill(v);
}

// Called by the page buttons and by the gamepad triggers. The page is written to the save first,
// because EquipModule later reads it from there to decide which page a module belongs to.
void UI_Module_Panel::SelectPage(int page, bool fromTrigger) {
  ShowAll(obj_EquipPagesActive, false);
  equipPageIndex = page;
  SaveDataManager::instance().SetModulePageIndex(page);
  if (auto* t = t_PageIndex.Get()) t->SetText(engine::Format("PAGE {0:00}", page + 1));
  if (auto* equip = ui_module_equip.Get()) equip->SetPageIndex(page);
  // The new page has other modules in its slots, so a preview shown while equipping has to be
  // worked out again.
  if (modulePanelMode == Enum_ModulePanelMode::EQUIP_MODULE && tmp_InventorySlot) RefreshEquipWattBasePreview();
  if (page >= 0 && page < static_cast<int>(obj_EquipPagesActive.size()) && obj_EquipPagesActive[page])
    engine::SetActive(*obj_EquipPagesActive[page], true);
  PlayerStat::instance()->UpdateOutgameStat();
  // After a trigger press the focus is set again on the same slot index, now on the new page.
  if (fromTrigger && ui_module_equip) SetSelectItemSlot(ui_module_equip->gamePadFocusIndex, false);
}

void UI_Module_Panel::SetBlock(bool show) { ShowAll(obj_InfomationBlock, show); }
void UI_Module_Panel::SetEquipModeBlock(bool show) { ShowAll(obj_EquipModeBlock, show); }

// Only unmarks the buttons and empties the list. The cost text and the hold button stay as they
// are, so callers reset those themselves.
void UI_Module_Panel::ClearBreakModuleButtons() {
  for (auto& b : BreakModuleButtons)
    if (b) b->SetBreakable(false);
  BreakModuleButtons.clear();
}

// The new mode is stored before its handler runs, because the callbacks compare against
// modulePanelMode. The old mode is passed on so that ModeNone knows whether break callbacks have
// to be removed.
void UI_Module_Panel::SetModulePanelMode(Enum_ModulePanelMode mode) {
  TouchSelection::Clear();
  const Enum_ModulePanelMode oldMode = modulePanelMode;
  modulePanelMode = mode;
  switch (mode) {
    case Enum_ModulePanelMode::BREAK_MODULE: ModeBreak(); break;
    case Enum_ModulePanelMode::EQUIP_MODULE: ModeEquip(); break;
    case Enum_ModulePanelMode::None: ModeNone(oldMode); break;
    case Enum_ModulePanelMode::RESULT_MODULE:
      if (ui_module_equip) ui_module_equip->SetModulePanelMode(mode);
      break;
  }
}

// Prepares every inventory button for selection: hovering shows the description and a click
// toggles the choice. Without an inventory the mode is set but nothing is prepared.
void UI_Module_Panel::ModeBreak() {
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  if (!inventory) return;
  inventory->SetBreakResultCost(0);
  inventory->SetBreakResultCostActive(true);
  BreakModuleButtons.clear();
  SetBlock(false);
  if (ui_module_equip) ui_module_equip->SetDimmed(true);
  inventory->SetModulePanelMode(Enum_ModulePanelMode::BREAK_MODULE);
  const bool mobile = MobilePlatform::IsMobile();
  engine::Ref<UI_Module_Panel> self(this);
  for (auto& ref : inventory->ui_module_equip_buttons) {
    UI_Module_Equip_Button* b = ref.Get();
    if (!b) continue;
    b->SetHitTest(false);
    engine::Ref<UI_Module_Equip_Button> br(b);
    b->SetOnPointerEnterAction([self, br, mobile](engine::PointerEventData&) {
      // The mode is tested again at the time of the event, so a pointer event that comes after
      // leaving break mode does nothing.
      if (!self || !br || self->modulePanelMode != Enum_ModulePanelMode::BREAK_MODULE) return;
      // On mobile the popup's action rows are hidden, as a tap here is meant to choose the module
      // for breaking.
      if (UI_Module_Infomation* popup = br->SetOnDescription(true); popup && mobile) popup->SetButtonRowsActive(false);
    });
    b->SetOnPointerExitAction([self, br](engine::PointerEventData&) {
      if (self && br && self->modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE) br->SetOnDescription(false);
    });
    b->SetTouchSelectable(b, false);
    // Select-all and the gamepad's submit also go through this action, so the lock check and the
    // cost update are in one place.
    b->breakClickAction = [self, br] {
      if (self && br) self->ToggleBreakSelection(*br);
    };
  }
}

// Expects tmp_InventorySlot to hold the chosen module. It dims the inventory, highlights the equip
// side and makes each slot preview what equipping there would do.
void UI_Module_Panel::ModeEquip() {
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  UI_Module_Equip* equip = ui_module_equip.Get();
  SetBlock(false);
  SetEquipModeBlock(true);
  if (inventory) {
    inventory->SetBreakResultCost(0);
    inventory->SetDimmed(true);
  }
  if (equip) equip->SetHighlight(true);
  if (UI_Module_Equip_Button* chosen = tmp_InventorySlot.Get()) {
    chosen->SetHighlight(true);
    chosen->SetOnDescription(false);
    chosen->SetHitTest(false);
  }
  if (!equip) return;
  engine::Ref<UI_Module_Panel> self(this);
  for (auto& ref : equip->ui_module_equip_buttons) {
    UI_Module_Equip_Button* slot = ref.Get();
    if (!slot) continue;
    slot->SetClickActionBlock(true);
    slot->SetHitTest(false);
    engine::Ref<UI_Module_Equip_Button> sr(slot);
    slot->SetOnPointerEnterAction([self, sr](engine::PointerEventData&) {
      if (!self || !sr) return;
      UI_Module_Equip_Button* chosen = self->tmp_InventorySlot.Get();
      // Slots with an index below 1 and locked slots show no description. A filled slot describes
      // its own module, while an empty one shows the chosen module that would go there.
      if (self->modulePanelMode == Enum_ModulePanelMode::EQUIP_MODULE && sr->equipSlotIndex > 0 && !sr->IsLocked()) {
        if (sr->linkModule)
          sr->SetOnDescription(true);
        else if (chosen)
          sr->SetOnDescription(true, chosen->CreateDescriptionUI());
      }
      if (self->ui_module_equip) self->ui_module_equip->RefreshWattUIPreview(sr.Get(), chosen);
    });
    slot->SetOnPointerExitAction([self, sr](engine::PointerEventData&) {
      if (!self || !sr) return;
      // Leaving a slot returns to the general preview while equipping, and to the plain display in
      // any other mode.
      if (self->modulePanelMode == Enum_ModulePanelMode::EQUIP_MODULE) {
        if (sr->equipSlotIndex > 0) sr->SetOnDescription(false);
        self->RefreshEquipWattBasePreview();
      } else if (self->ui_module_equip) {
        self->ui_module_equip->RefreshUI();
      }
    });
    slot->SetTouchSelectable(slot, false);
  }
  SetGamePadFocusType(Enum_GamePadFocusType::EquipPanel);
  // Runs after the focus change, because with a gamepad the preview is based on the slot that has
  // the focus.
  RefreshEquipWattBasePreview();
}

// Safe to call from any mode: whatever the other modes switched on is switched off, whether or not
// it was on.
void UI_Module_Panel::ModeNone(Enum_ModulePanelMode oldMode) {
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  UI_Module_Equip* equip = ui_module_equip.Get();
  if (inventory) {
    inventory->SetBreakResultCost(0);
    inventory->SetBreakResultCostActive(false);
    inventory->SetPressHoldKeyActive(false);
    inventory->SetDimmed(false);
  }
  if (equip) {
    equip->SetDimmed(false);
    equip->SetHighlight(false);
  }
  SetEquipModeBlock(false);
  // Null after a successful EquipModule, which clears it before destroying the inventory button.
  if (UI_Module_Equip_Button* chosen = tmp_InventorySlot.Get()) {
    chosen->SetOnDescription(false);
    chosen->SetHitTest(true);
    chosen->SetHighlight(false);
  }
  tmp_InventorySlot = nullptr;
  // Equip slots are reset whatever the old mode was, while the inventory's hover callbacks below
  // are removed only after breaking.
  if (equip)
    for (auto& ref : equip->ui_module_equip_buttons) {
      UI_Module_Equip_Button* slot = ref.Get();
      if (!slot) continue;
      slot->SetOnPointerEnterAction(nullptr);
      slot->SetOnPointerExitAction(nullptr);
      slot->SetTouchSelectable(nullptr, false);
      slot->SetOnDescription(false);
      slot->SetHitTest(true);
      slot->SetClickActionBlock(false);
    }
  if (inventory && oldMode == Enum_ModulePanelMode::BREAK_MODULE) {
    for (auto& ref : inventory->ui_module_equip_buttons) {
      UI_Module_Equip_Button* b = ref.Get();
      if (!b) continue;
      b->SetOnPointerEnterAction(nullptr);
      b->SetOnPointerExitAction(nullptr);
      b->SetTouchSelectable(nullptr, false);
      b->SetHitTest(true);
      b->SetOnDescription(false);
    }
    inventory->SetModulePanelMode(Enum_ModulePanelMode::None);
    ClearBreakModuleButtons();
  }
  if (inventory) inventory->SetModulePanelMode(Enum_ModulePanelMode::None);
  // Replaces a watt preview that may still be showing with the real values.
  if (equip) equip->RefreshUI();
}

// The sum of currency_amount over the chosen modules. A dead button or a module without a table
// row adds nothing.
int UI_Module_Panel::BreakCost() const {
  int cost = 0;
  for (const auto& b : BreakModuleButtons)
    if (b && b->linkModule)
      if (const DataTable_Module* row = FindModuleRow(b->linkModule->groupId, b->linkModule->dataId))
        cost += row->currency_amount;
  return cost;
}

// Removes a chosen button or adds one that is not locked. A locked button changes nothing, but the
// cost and the hold button are still updated.
void UI_Module_Panel::ToggleBreakSelection(UI_Module_Equip_Button& button) {
  const auto it = std::find_if(BreakModuleButtons.begin(), BreakModuleButtons.end(),
                               [&](const auto& r) { return r.Get() == &button; });
  if (it != BreakModuleButtons.end()) {
    BreakModuleButtons.erase(it);
    button.SetBreakable(false);
  } else if (!button.IsBreakLock()) {
    BreakModuleButtons.emplace_back(&button);
    button.SetBreakable(true);
  }
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  if (!inventory) return;
  // The hold button is visible only while something is chosen, so removing the last module hides
  // it and sets the cost to 0.
  inventory->SetPressHoldKeyActive(!BreakModuleButtons.empty());
  inventory->SetBreakResultCost(BreakModuleButtons.empty() ? 0 : BreakCost());
}

// Reached from the hold button and from the timer in OnUpdate. It plays the effect, breaks the
// chosen modules in the save, then removes the buttons whose modules are gone.
void UI_Module_Panel::_breakConfirmAction() {
  if (modulePanelMode != Enum_ModulePanelMode::BREAK_MODULE) return;
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  engine::Transform* at = inventory && inventory->Btn_PressHoldKey() ? &inventory->Btn_PressHoldKey()->transform()
                                                                      : &transform();
  if (auto prototype = ResourceLoader::instance()->LoadTemplate(kBreakEffectAddress))
    if (engine::GameObject* effect = engine::Instantiate(prototype, at))
      engine::TransformOf(*effect).SetParent(&transform(), true);
  // Reset before the empty check; otherwise OnUpdate would find the time still over the limit and
  // confirm again on the next frame.
  isSubmitPressed = false;
  submitPressedTime = 0;
  SetFill(0);
  if (inventory) {
    inventory->SetPressHoldKeyActive(false);
    inventory->SetBreakResultCost(0);
  }
  if (BreakModuleButtons.empty()) return;
  // The ids are collected first, since the buttons and their links are removed later.
  std::vector<std::int32_t> ids;
  for (const auto& b : BreakModuleButtons)
    if (b && b->linkModule) ids.push_back(b->linkModule->havedId);
  BreakModules(SaveDataManager::instance(), ids);
  SaveDataManager& save = SaveDataManager::instance();
  // The loop walks a copy, so the member list is already empty while buttons are being destroyed.
  const auto selection = BreakModuleButtons;
  BreakModuleButtons.clear();
  for (const auto& b : selection) {
    if (!b || !inventory) continue;
    // A module the save refused to remove stays listed, unselected.
    if (b->linkModule && save.GetModule(b->linkModule->havedId)) {
      b->SetBreakable(false);
      continue;
    }
    inventory->RemoveModule(*b);
  }
  if (inventory) {
    inventory->SortModules();
    // Keeps the focus on an existing module: with 5 left, index 7 becomes 4, and with none left it
    // becomes 0.
    inventory->gamePadFocusIndex = std::min<int>(inventory->gamePadFocusIndex,
                                                 std::max<int>(0, static_cast<int>(inventory->filteredModules.size()) - 1));
  }
  // Reaches the inventory's Refresh, which shows the new Script balance.
  RefreshManager::instance()->RefreshAll();
}

// Goes through the inventory, so its buttons and inventoryMode are reset too; that call ends in
// SetModulePanelMode(None).
void UI_Module_Panel::_cancelAction() {
  if (modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE && ui_module_inventory)
    ui_module_inventory->InvokeBreakCancelAction();
}

// Only starts the hold; OnUpdate counts the time and confirms.
void UI_Module_Panel::_submitStarted() {
  if (modulePanelMode != Enum_ModulePanelMode::BREAK_MODULE) return;
  submitPressedTime = 0;
  isSubmitPressed = true;
  SetFill(0);
}

// Letting go early throws the collected time away, so the next hold starts from zero.
void UI_Module_Panel::_submitCanceled() {
  isSubmitPressed = false;
  submitPressedTime = 0;
  SetFill(0);
}

// Puts the chosen module into the slot and returns any module already there to the inventory. It
// returns false before anything is saved when a part is missing, the slot is locked or the watt
// limit would be passed.
bool UI_Module_Panel::EquipModule(UI_Module_Equip_Button& equipSlot, UI_Module_Equip_Button* inventorySlot) {
  UI_Module_Equip* equip = ui_module_equip.Get();
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  if (!equip || !inventory || !inventorySlot || !inventorySlot->linkModule) return false;
  if (equipSlot.IsLocked()) return false;
  if (equip->IsOverWatt(&equipSlot, inventorySlot)) {
    // The preview shows the player why the module was not accepted.
    equip->RefreshWattUIPreview(&equipSlot, inventorySlot);
    return false;
  }
  SaveDataManager& save = SaveDataManager::instance();
  if (auto old = equipSlot.linkModule) {
    // Slot 0 and page 0 mark a module as not equipped. The save is updated before the module gets
    // its inventory button back.
    old->moduleEquippedSlotIndex = 0;
    old->modulePageIndex = 0;
    save.ModifyModule(old);
    inventory->AddModule(old, false);
  }
  // Copied before RemoveModule destroys the button that links to the module.
  std::shared_ptr<Save_Module> chosen = inventorySlot->linkModule;
  // Cleared first, so ModeNone does not work on a button about to be destroyed.
  tmp_InventorySlot = nullptr;
  inventory->RemoveModule(*inventorySlot);
  inventory->SortModules();
  // Slot and page are both set before ModifyModule, so the save gets the complete position in one
  // call.
  chosen->moduleEquippedSlotIndex = equipSlot.equipSlotIndex;
  chosen->modulePageIndex = save.GetModulePageIndex();
  equipSlot.linkModule = chosen;
  save.ModifyModule(chosen);
  equip->EquipModule(equipSlot, chosen);
  PlayerStat::instance()->UpdateOutgameStat();
  equip->RefreshUI();
  SetModulePanelMode(Enum_ModulePanelMode::None);
  if (HalcyInputManager* input = HalcyInputManager::instance();
      input && input->CurrentInputType() == Enum_InputType::Gamepad) {
    SetGamePadFocusType(Enum_GamePadFocusType::InventoryPanel);
    // The focus index may now be past the end of the shorter list; passing true moves it to the
    // last module.
    SetSelectItemSlot(inventory->gamePadFocusIndex, true);
  }
  return true;
}

// Does nothing for an empty slot. The local shared pointer keeps the module alive while the slot
// is cleared with null.
void UI_Module_Panel::UnEquipModule(UI_Module_Equip_Button& equipSlot) {
  auto module = equipSlot.linkModule;
  if (!module) return;
  SetBlock(false);
  equipSlot.SetOnDescription(false);
  module->moduleEquippedSlotIndex = 0;
  module->modulePageIndex = 0;
  SaveDataManager::instance().ModifyModule(module);
  if (auto* inventory = ui_module_inventory.Get()) {
    inventory->AddModule(module, false);
    inventory->SortModules();
  }
  equipSlot.InitEquipped(nullptr);
  PlayerStat::instance()->UpdateOutgameStat();
  if (auto* equip = ui_module_equip.Get()) equip->RefreshUI();
  SetModulePanelMode(Enum_ModulePanelMode::None);
}

void UI_Module_Panel::UnEquipAllModules() {
  UI_Module_Equip* equip = ui_module_equip.Get();
  if (!equip) return;
  // Works on a copy, because each UnEquipModule refreshes the equip side while this loop is
  // running.
  const auto slots = equip->ui_module_equip_buttons;
  for (const auto& slot : slots)
    if (slot && slot->linkModule) UnEquipModule(*slot);
}

// Picks the slot whose module would be replaced and shows the watt result for it. With a gamepad
// that is the focused slot; otherwise an empty unlocked slot means nothing is replaced, and with
// all filled the one with the most watt is taken. Slots of 5, 8 and 3 watt give the 8.
void UI_Module_Panel::RefreshEquipWattBasePreview() {
  UI_Module_Equip* equip = ui_module_equip.Get();
  if (!equip) return;
  UI_Module_Equip_Button* old = nullptr;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input && input->CurrentInputType() == Enum_InputType::Gamepad && selectItemSlot_EquipPanel) {
    old = selectItemSlot_EquipPanel.Get();
  } else {
    for (const auto& ref : equip->ui_module_equip_buttons) {
      UI_Module_Equip_Button* slot = ref.Get();
      if (!slot || slot->IsLocked() || slot->equipSlotIndex < 1) continue;
      if (!slot->linkModule) {
        old = nullptr;
        break;
      }
      if (!old || slot->Watt() > old->Watt()) old = slot;
    }
  }
  equip->RefreshWattUIPreview(old, tmp_InventorySlot.Get());
}

void UI_Module_Panel::_infomationBlockClickAction() {
  if (blockClickAction) {
    // Moved out and cleared before the call, so it runs once, and an action set during the call is
    // not lost.
    auto action = std::move(blockClickAction);
    blockClickAction = nullptr;
    action();
  }
  SetBlock(false);
}

void UI_Module_Panel::SetGamePadFocusType(Enum_GamePadFocusType type) {
  // Stored first, because SetSelectItemSlot chooses its list by this field.
  gamePadFocusType = type;
  const auto show = [this](const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) engine::SetActive(*o, on && gamepadMarksShown);
  };
  switch (type) {
    case Enum_GamePadFocusType::InventoryPanel:
      show(obj_Selectable_EquipPanel, false);
      show(obj_Selectable_InventoryPanel, true);
      SetSelectItemSlot(ui_module_inventory ? ui_module_inventory->gamePadFocusIndex : 0, false);
      break;
    case Enum_GamePadFocusType::EquipPanel:
      show(obj_Selectable_EquipPanel, true);
      show(obj_Selectable_InventoryPanel, false);
      SetSelectItemSlot(ui_module_equip ? ui_module_equip->gamePadFocusIndex : 0, false);
      break;
    case Enum_GamePadFocusType::None:
      show(obj_Selectable_EquipPanel, false);
      show(obj_Selectable_InventoryPanel, false);
      break;
  }
}

// Moves the focus mark in the panel that has the focus. In the inventory, research decides about
// an index out of range: false leaves the focus where it is, true takes the nearest end. With 10
// modules, index 12 is ignored or becomes 9.
void UI_Module_Panel::SetSelectItemSlot(int index, bool research) {
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  UI_Module_Equip* equip = ui_module_equip.Get();
  if (gamePadFocusType == Enum_GamePadFocusType::InventoryPanel && inventory) {
    if (selectItemSlot_EquipPanel) selectItemSlot_EquipPanel->SetPointerMark(false);
    selectItemSlot_EquipPanel = nullptr;
    const auto& list = inventory->filteredModules;
    const int n = static_cast<int>(list.size());
    const auto clearOld = [&] {
      if (selectItemSlot_InventoryPanel) selectItemSlot_InventoryPanel->SetPointerMark(false);
    };
    // With nothing to focus the old mark is removed and the index returns to 0.
    if (n == 0) {
      clearOld();
      selectItemSlot_InventoryPanel = nullptr;
      inventory->gamePadFocusIndex = 0;
      return;
    }
    int start = 0;
    if (index < n) {
      if (index < 0 && !research) return;
      start = std::max(index, 0);
    } else {
      if (!research) return;
      start = n - 1;
    }
    // Dead or hidden entries are passed over, searching forward only.
    for (int i = start; i < n; ++i) {
      UI_Module_Equip_Button* b = list[static_cast<std::size_t>(i)].Get();
      if (!b || !engine::ActiveInHierarchy(b->gameObject())) continue;
      clearOld();
      inventory->gamePadFocusIndex = i;
      selectItemSlot_InventoryPanel = b;
      // The slot is remembered even when marks are off, so switching to a gamepad can show it.
      b->SetPointerMark(gamepadMarksShown);
      inventory->ScrollToItem(b);
      return;
    }
    clearOld();
    inventory->gamePadFocusIndex = 0;
    return;
  }
  if (gamePadFocusType == Enum_GamePadFocusType::EquipPanel && equip) {
    if (selectItemSlot_InventoryPanel) selectItemSlot_InventoryPanel->SetPointerMark(false);
    // Equip slots ignore research: an index outside the list leaves the focus unchanged.
    if (index < 0 || index >= static_cast<int>(equip->ui_module_equip_buttons.size())) return;
    if (selectItemSlot_EquipPanel) selectItemSlot_EquipPanel->SetPointerMark(false);
    equip->gamePadFocusIndex = index;
    selectItemSlot_EquipPanel = equip->ui_module_equip_buttons[static_cast<std::size_t>(index)];
    if (selectItemSlot_EquipPanel) selectItemSlot_EquipPanel->SetPointerMark(gamepadMarksShown);
  }
}

// Selects the toggle of the dropdown's current value, limited to the toggles present: value 7 with
// 5 toggles gives the last one. The list is looked up as a child named Dropdown List, so call
// Show() first.
void UI_Module_Panel::SelectFirstDropdownItem(engine::Dropdown& dropdown) {
  engine::Transform* list = nullptr;
  for (int i = 0; i < dropdown.transform().childCount(); ++i)
    if (engine::Transform* c = dropdown.transform().GetChild(i); c && c->name() == "Dropdown List") list = c;
  if (!list) return;
  engine::Transform* content = list->Find("Viewport/Content");
  if (!content) return;
  std::vector<engine::Toggle*> toggles = content->GetComponentsInChildren<engine::Toggle>();
  if (toggles.empty()) return;
  const int i = std::clamp(dropdown.value(), 0, static_cast<int>(toggles.size()) - 1);
  toggles[static_cast<std::size_t>(i)]->Select();
  lastToggle = toggles[static_cast<std::size_t>(i)];
}

// Goes by specialNavigate rather than by the dropdown itself, so each place that opens or closes a
// list has to update that field.
engine::Dropdown* UI_Module_Panel::OpenDropdown() const {
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  if (!inventory) return nullptr;
  if (specialNavigate == Enum_SpecialNavigate::Sort) return inventory->dropdown_SortType.Get();
  if (specialNavigate == Enum_SpecialNavigate::Filter) return inventory->dropdown_FilterType.Get();
  return nullptr;
}

// Counts frames for OnLateUpdate and runs the submit key's hold. With a duration of 0 the first
// frame confirms.
void UI_Module_Panel::OnUpdate(float deltaTime) {
  ++frames;
  if (!isSubmitPressed || modulePanelMode != Enum_ModulePanelMode::BREAK_MODULE) return;
  submitPressedTime += deltaTime;
  SetFill(submitPressDuration > 0 ? submitPressedTime / submitPressDuration : 1);
  if (submitPressedTime >= submitPressDuration) _breakConfirmAction();
}

void UI_Module_Panel::OnLateUpdate(float /*deltaTime*/) {
  // Input is not read during the first five frames, which also keeps the press that opened the
  // panel out of it.
  if (frames <= 5 || isClosing()) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  // Done before the active check, so the marks follow the input device even while another script
  // has the input.
  ShowGamepadMarks(input->CurrentInputType() == Enum_InputType::Gamepad);
  if (!input->IsInputScriptActive(this)) return;
  if (input->CurrentInputType() != Enum_InputType::Gamepad) return;
  GamepadInput();
}

void UI_Module_Panel::ShowGamepadMarks(bool show) {
  // The focus frames and marks are the gamepad's; mouse and touch players do not see them.
  if (show == gamepadMarksShown) return;
  gamepadMarksShown = show;
  if (show) {
    // Setting the same focus type again shows its frame and mark, now that the flag is on.
    SetGamePadFocusType(gamePadFocusType);
    return;
  }
  // Only hidden: the focused slots are remembered for the next change to a gamepad.
  for (const auto& frame : {obj_Selectable_EquipPanel, obj_Selectable_InventoryPanel})
    if (frame) engine::SetActive(*frame, false);
  for (const auto& mark : {selectItemSlot_EquipPanel, selectItemSlot_InventoryPanel})
    if (mark) mark->SetPointerMark(false);
}

void UI_Module_Panel::NavigateDropdown(float /*y*/) {
  // The event system already moves the selection through an open list; remember where it is.
  engine::EventSystem* events = engine::EventSystem::current();
  // lastToggle is what submit falls back to when the event system has no toggle selected.
  engine::GameObject* current = events ? events->currentSelectedGameObject() : nullptr;
  if (auto* toggle = current ? engine::FindComponent<engine::Toggle>(*current) : nullptr) lastToggle = toggle;
}

// Handles one frame of gamepad input; the caller has checked that the input manager exists. The
// first part reads the dropdown and mode state before cancel is handled, so a press that closes a
// list cannot open one in the same frame.
void UI_Module_Panel::GamepadInput() {
  HalcyInputManager& input = *HalcyInputManager::instance();
  input.SetWarpMouseToScreenType(HalcyInputManager::Enum_WarpMouseToScreenType::LeftTop, true);
  const auto pressed = [](const engine::Ref<engine::InputAction>& a) { return a && a->WasPressedThisFrame(); };
  UI_Module_Inventory* inventory = ui_module_inventory.Get();
  UI_Module_Equip* equip = ui_module_equip.Get();
  const bool noDropdown = specialNavigate == Enum_SpecialNavigate::None;
  const bool noneOrBreak =
      modulePanelMode == Enum_ModulePanelMode::None || modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE;
  if (pressed(cancelAction)) {
    // Each press goes back one step: an open list, then the break or equip mode, and last the
    // panel itself.
    if (engine::Dropdown* d = OpenDropdown()) {
      d->Hide();
      specialNavigate = Enum_SpecialNavigate::None;
    } else if (modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE) {
      if (inventory) inventory->InvokeBreakCancelAction();
    } else if (modulePanelMode == Enum_ModulePanelMode::EQUIP_MODULE) {
      SetModulePanelMode(Enum_ModulePanelMode::None);
      SetGamePadFocusType(Enum_GamePadFocusType::InventoryPanel);
    } else {
      PopupClose(PopupCloseCode::Cancel);
      // Nothing more may be handled once the panel is closing.
      return;
    }
  }
  if (inventory && noDropdown && noneOrBreak) {
    if (pressed(menuAction) && inventory->dropdown_FilterType) {
      // Show() comes first, because the item to select exists only in the opened list.
      inventory->dropdown_FilterType->Show();
      specialNavigate = Enum_SpecialNavigate::Filter;
      SelectFirstDropdownItem(*inventory->dropdown_FilterType);
    } else if (pressed(viewAction) && inventory->dropdown_SortType) {
      inventory->dropdown_SortType->Show();
      specialNavigate = Enum_SpecialNavigate::Sort;
      SelectFirstDropdownItem(*inventory->dropdown_SortType);
    }
  }
  if (pressed(navigateAction)) {
    const engine::Vector2 v = navigateAction->ReadVector2();
    if (specialNavigate != Enum_SpecialNavigate::None) {
      if (std::fabs(v.y) > 0.1f) NavigateDropdown(v.y);
    } else if (gamePadFocusType == Enum_GamePadFocusType::InventoryPanel && inventory) {
      // Left and right step by 1, up and down by one row. The index is read again for each test,
      // so a diagonal push does both: from 5 with 4 columns, right and down lead to 6 and then 10.
      // Steps outside the list are ignored.
      const int columns = inventory->ConstraintCount();
      if (v.x > 0.5f) SetSelectItemSlot(inventory->gamePadFocusIndex + 1, false);
      if (v.x < -0.5f) SetSelectItemSlot(inventory->gamePadFocusIndex - 1, false);
      if (v.y < -0.5f) SetSelectItemSlot(inventory->gamePadFocusIndex + columns, false);
      if (v.y > 0.5f) SetSelectItemSlot(inventory->gamePadFocusIndex - columns, false);
    } else if (gamePadFocusType == Enum_GamePadFocusType::EquipPanel && equip) {
      if (v.x > 0.5f) SetSelectItemSlot(equip->gamePadFocusIndex + 1, false);
      if (v.x < -0.5f) SetSelectItemSlot(equip->gamePadFocusIndex - 1, false);
      // Equip slots move by 3 for a row.
      if (v.y < -0.5f) SetSelectItemSlot(equip->gamePadFocusIndex + 3, false);
      if (v.y > 0.5f) SetSelectItemSlot(equip->gamePadFocusIndex - 3, false);
      if (modulePanelMode == Enum_ModulePanelMode::EQUIP_MODULE && selectItemSlot_EquipPanel)
        equip->RefreshWattUIPreview(selectItemSlot_EquipPanel.Get(), tmp_InventorySlot.Get());
    }
  }
  if (pressed(submitAction)) {
    if (engine::Dropdown* d = OpenDropdown()) {
      engine::EventSystem* events = engine::EventSystem::current();
      engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
      engine::Toggle* toggle = selected ? engine::FindComponent<engine::Toggle>(*selected) : nullptr;
      // Without a selected toggle the last remembered one is used, so submit still picks an item.
      if (!toggle) toggle = lastToggle.Get();
      if (toggle) toggle->SetIsOn(true);
      specialNavigate = Enum_SpecialNavigate::None;
      d->Hide();
      // The order or the filter may have changed, so the focus goes back to the first item.
      SetSelectItemSlot(0, false);
    } else if (gamePadFocusType == Enum_GamePadFocusType::InventoryPanel && inventory) {
      const int i = inventory->gamePadFocusIndex;
      // The list may have become shorter since the focus was set, so the index is checked again.
      if (i >= 0 && i < static_cast<int>(inventory->filteredModules.size())) {
        UI_Module_Equip_Button* b = inventory->filteredModules[static_cast<std::size_t>(i)].Get();
        if (b && engine::ActiveInHierarchy(b->gameObject())) {
          b->PlayClickAudio();
          // Runs the same actions as a click. While equipping, a module in the inventory does not
          // react.
          if (modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE)
            b->InvokeBreakClickAction();
          else if (modulePanelMode == Enum_ModulePanelMode::None)
            b->InvokeDefaultClickAction();
        }
      }
    } else if (gamePadFocusType == Enum_GamePadFocusType::EquipPanel && selectItemSlot_EquipPanel) {
      UI_Module_Equip_Button& slot = *selectItemSlot_EquipPanel;
      slot.PlayClickAudio();
      if (modulePanelMode == Enum_ModulePanelMode::EQUIP_MODULE)
        slot.InvokeDefaultClickBlockAction();
      else if (modulePanelMode == Enum_ModulePanelMode::None)
        slot.InvokeDefaultClickAction();
    }
  }
  // Switching sides by hand is possible only when idle; equipping sets the focus itself.
  if (modulePanelMode == Enum_ModulePanelMode::None) {
    if (pressed(LB_Action)) {
      SetGamePadFocusType(Enum_GamePadFocusType::EquipPanel);
      if (selectItemSlot_EquipPanel && equip)
        equip->RefreshWattUIPreview(selectItemSlot_EquipPanel.Get(), tmp_InventorySlot.Get());
    } else if (pressed(RB_Action)) {
      SetGamePadFocusType(Enum_GamePadFocusType::InventoryPanel);
    }
  }
  // Pages stop at the ends instead of wrapping: with 3 pages, index 2 stays 2. Without any page
  // marks the upper limit is 0.
  const int lastPage = static_cast<int>(obj_EquipPagesActive.size()) - 1;
  if (pressed(LT_Action)) SelectPage(std::max(0, equipPageIndex - 1), true);
  if (pressed(RT_Action)) SelectPage(std::min(equipPageIndex + 1, std::max(0, lastPage)), true);
  // The same key enters break mode and, once there, selects all modules.
  if (pressed(northAction) && specialNavigate == Enum_SpecialNavigate::None &&
      gamePadFocusType == Enum_GamePadFocusType::InventoryPanel && inventory) {
    if (modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE)
      inventory->InvokeSelectAllAction();
    else if (modulePanelMode == Enum_ModulePanelMode::None)
      inventory->InvokeBreakButtonAction();
  }
  // Drives the on-screen hold buttons, so key and pointer share their timing and actions:
  // confirming a break, or unequipping everything when idle. A hidden button is not started, so
  // nothing can be confirmed without a choice.
  if (westAction) {
    HoldButton* hold = nullptr;
    if (modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE && inventory)
      hold = inventory->Btn_PressHoldKey();
    else if (modulePanelMode == Enum_ModulePanelMode::None && equip)
      hold = equip->Btn_Hold_UnEquipAll();
    if (hold && engine::ActiveInHierarchy(hold->gameObject())) {
      if (westAction->WasPressedThisFrame()) hold->StartHold();
      if (westAction->WasReleasedThisFrame()) hold->EndHold();
    }
  }
}

void UI_Module_Panel::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  // Cleared only if it still points here, so closing an old panel does not remove a newer one.
  if (s_current.Get() == this) s_current = nullptr;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input) input->UnregisterInputScript(this);
  SetCursor(true);
  if (input)
    input->SetWarpMouseToScreenType(HalcyInputManager::Enum_WarpMouseToScreenType::Center,
                                    input->CurrentInputType() == Enum_InputType::Gamepad);
}

// Also clears the current panel when it is disabled without OnClose. The weapon branch then
// recomputes its active weapon count reduction, so the node tree shows the state after the changes
// made here.
void UI_Module_Panel::OnOnDisable() {
  if (s_current.Get() == this) s_current = nullptr;
  if (auto* branch = engine::FindFirstObjectByType<UI_Node_Slot_WeaponBranch>())
    if (WeaponBranchState* state = branch->State()) {
      state->RefreshActiveWeaponCountReduce();
      branch->Refresh();
    }
}
