/*
 * Shows one page of equipped modules in its slots, with the page's watt against the budget and a
 * hold control that unequips everything. SetPageIndex empties the slots, fills them from the save
 * and refreshes the locks and the watt text. Clicks come back through callbacks bound to each
 * slot, which pass equip and unequip requests to ui_module_panel; until that reference is set,
 * those requests do nothing.
 */
#include "game/UI/ModulePanel/UI_Module_Equip.h"

#include "engine/runtime/NumberFormat.h"
#include "game/SaveData/Records/Save_ModulePage.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/UI/ModulePanel/ModuleRules.h"
#include "game/UI/ModulePanel/UI_Module_Panel.h"

namespace {
// Skips the write when the text is unchanged, and accepts null so that an unset reference can be
// passed straight in.
void SetIfChanged(engine::Text* t, const std::string& text) {
  if (t && t->text() != text) t->SetText(text);
}
}  // namespace

void UI_Module_Equip::OnStart() {
  SetPageIndex(SaveDataManager::instance().ModulePage().pageIndex);
  if (HoldButton* hold = btn_Hold_UnEquipAll.Get()) {
    engine::Ref<UI_Module_Equip> self(this);
    const float holdTime = KeyHoldTime();
    hold->SetHoldAction([self] {
      if (self && self->ui_module_panel) self->ui_module_panel->UnEquipAllModules();
    });
    hold->SetHoldStartAction([self] {
      if (self) self->SetFill(0);
    });
    hold->SetHoldEndAction([self] {
      if (self) self->SetFill(0);
    });
    // The same holdTime sets the trigger and scales the fill, so the bar and the action keep the
    // same pace.
    hold->SetInitialTriggerInterval(holdTime);
    hold->SetHoldTickAction([self, holdTime](float held) {
      // Half a second held of 2 s fills 0.25; a hold time of 0 counts as full, which avoids
      // dividing by zero.
      if (self) self->SetFill(holdTime > 0 ? held / holdTime : 1);
    });
  }
}

void UI_Module_Equip::SetFill(float v) const {
  if (auto* fill = holdFill_UnEquipAll.Get()) fill->SetFillAmount(v);
}

void UI_Module_Equip::SetPageIndex(int page) {
  ClearSlots();
  pageIndex = page;
  SaveDataManager& save = SaveDataManager::instance();
  for (auto& ref : ui_module_equip_buttons) {
    UI_Module_Equip_Button* slot = ref.Get();
    if (!slot) continue;
    // The save is asked by the slot's own equipSlotIndex, not by its position in the list.
    EquipModule(*slot, save.GetEquippedModule(page, static_cast<Enum_ModuleIndex>(slot->equipSlotIndex)));
  }
  RefreshUI();
}

void UI_Module_Equip::ClearSlots() {
  for (auto& ref : ui_module_equip_buttons) {
    UI_Module_Equip_Button* slot = ref.Get();
    if (!slot) continue;
    // Closed while blockAction is still bound, since that callback is what can take the panel's
    // block down.
    slot->SetOnDescription(false);
    slot->InitEquipped(nullptr);
    slot->defaultClickBlockAction = nullptr;
    slot->blockAction = nullptr;
    slot->onEquipAction = nullptr;
    slot->onUnequipAction = nullptr;
    slot->onUpgradeAction = nullptr;
  }
}

// Only puts the module on the slot and binds its callbacks. The equipping that a click asks for
// goes through the panel's method of the same name.
void UI_Module_Equip::EquipModule(UI_Module_Equip_Button& slot, std::shared_ptr<Save_Module> module) {
  slot.InitEquipped(std::move(module));
  engine::Ref<UI_Module_Equip> self(this);
  engine::Ref<UI_Module_Equip_Button> slotRef(&slot);
  slot.defaultClickBlockAction = [self, slotRef] {
    if (!self || !slotRef || !self->ui_module_panel) return;
    UI_Module_Panel& panel = *self->ui_module_panel;
    if (panel.ModulePanelMode() != Enum_ModulePanelMode::EQUIP_MODULE) return;
    // Refreshes only when the panel accepts the module; after a refusal the watt text stays as it
    // is.
    if (panel.EquipModule(*slotRef, panel.TmpInventorySlot())) self->RefreshUI();
  };
  slot.blockAction = [self](bool show, UI_Module_Equip_Button& b) {
    if (self) self->SetInfomationBlock(show, b);
  };
  slot.onEquipAction = nullptr;
  slot.onUnequipAction = [self](UI_Module_Equip_Button& b) {
    if (!self || !self->ui_module_panel) return;
    self->ui_module_panel->UnEquipModule(b);
    self->RefreshUI();
  };
  // Each level has its own row and so its own watt, which is why an upgrade needs a recount.
  slot.onUpgradeAction = [self](UI_Module_Equip_Button& /*b*/) {
    if (self) self->RefreshUI();
  };
}

int UI_Module_Equip::PageWatt() const {
  float sum = 0;
  for (const auto& ref : ui_module_equip_buttons)
    if (const UI_Module_Equip_Button* slot = ref.Get()) sum += slot->Watt();
  // Rounded once, after adding: 1.4 + 1.4 = 2.8 gives 3, where rounding each slot would give 2.
  return RoundHalfEven(sum);
}

void UI_Module_Equip::RefreshUI() {
  const ModuleCapacity cap = CurrentModuleCapacity();
  // Locks go by list position: with 3 unlocked slots, positions 0 to 2 are open and the rest
  // locked. The list must therefore follow the order of equipSlotIndex.
  for (std::size_t i = 0; i < ui_module_equip_buttons.size(); ++i)
    if (UI_Module_Equip_Button* slot = ui_module_equip_buttons[i].Get())
      slot->SetLock(static_cast<int>(i) >= cap.unlockedSlots);
  SetIfChanged(t_Watt_Value.Get(), engine::Format("[ WATT :  {0:00} / {1:00} ]", PageWatt(), cap.wattBudget));
}

void UI_Module_Equip::RefreshWattUIPreview(UI_Module_Equip_Button* oldSlot, UI_Module_Equip_Button* newButton) {
  if (!newButton) return;
  const ModuleCapacity cap = CurrentModuleCapacity();
  // The total as if newButton had replaced oldSlot: 14 on the page, 5 new and 3 old give 16. That
  // is green against a budget of 16 and red against 15. Only the text changes, and RefreshUI
  // brings the real total back.
  const int total = PageWatt() + RoundHalfEven(newButton->Watt()) - (oldSlot ? RoundHalfEven(oldSlot->Watt()) : 0);
  const char* pattern = cap.wattBudget < total ? "[ WATT :  <color=red>{0:00}</color> / {1:00} ]"
                                               : "[ WATT :  <color=green>{0:00}</color> / {1:00} ]";
  SetIfChanged(t_Watt_Value.Get(), engine::Format(pattern, total, cap.wattBudget));
}

bool UI_Module_Equip::IsOverWatt(UI_Module_Equip_Button* oldSlot, UI_Module_Equip_Button* newButton) const {
  const ModuleCapacity cap = CurrentModuleCapacity();
  const int newWatt = newButton ? RoundHalfEven(newButton->Watt()) : 0;
  const int oldWatt = oldSlot ? RoundHalfEven(oldSlot->Watt()) : 0;
  // Uses the same rounded figures as the preview, so the colour and this answer agree. The leading
  // :: selects the free function; without it the lookup would stop at this member, whose
  // parameters do not fit.
  return ::IsOverWatt(cap.wattBudget, PageWatt(), newWatt, oldWatt);
}

void UI_Module_Equip::SetInfomationBlock(bool show, UI_Module_Equip_Button& button) {
  UI_Module_Panel* panel = ui_module_panel.Get();
  if (!panel) return;
  panel->SetBlock(show);
  engine::Ref<UI_Module_Equip_Button> ref(&button);
  // Replaces the earlier click action on each call, so a click on the block closes the description
  // of the slot that reported last.
  panel->SetBlockClickAction([ref] {
    if (ref) ref->SetOnDescription(false);
  });
}

void UI_Module_Equip::SetDimmed(bool on) {
  if (auto* o = obj_Dim.Get()) engine::SetActive(*o, on);
}

void UI_Module_Equip::SetHighlight(bool on) {
  if (auto* o = obj_Highlight.Get()) engine::SetActive(*o, on);
}

void UI_Module_Equip::SetModulePanelMode(Enum_ModulePanelMode mode) {
  // Nothing is stored here: the click callback asks the panel for its mode, so the slots must be
  // told the same one.
  for (auto& ref : ui_module_equip_buttons)
    if (auto* slot = ref.Get()) slot->SetModulePanelMode(mode);
}
