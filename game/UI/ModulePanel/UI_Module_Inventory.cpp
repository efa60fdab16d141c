/*
 * Keeps one button per unequipped module in a list that is first sorted and then filtered. Sorting
 * reorders the list and the sibling order and ends by filtering again, which rebuilds
 * filteredModules in the new order for the panel's gamepad focus. InitInventory has to run before
 * the rest, as it fills the list and connects the dropdowns and buttons. The break buttons switch
 * inventoryMode and tell the panel, which calls back into SetModulePanelMode here; the panel, not
 * the inventory, holds the modules chosen for breaking.
 */
#include "game/UI/ModulePanel/UI_Module_Inventory.h"

#include <algorithm>

#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/ModulePanel/ModuleInstances.h"
#include "game/UI/ModulePanel/UI_Module_Panel.h"

namespace {
// Unset or destroyed objects are skipped, so a template may leave out any of these parts.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (auto* g = o.Get()) engine::SetActive(*g, on);
}
void ShowButton(const engine::Ref<SimpleButton>& b, bool on) {
  if (auto* s = b.Get()) engine::SetActive(s->gameObject(), on);
}
}  // namespace

void UI_Module_Inventory::OnAwake() {
  ShowButton(btn_Break, true);
  ShowButton(btn_Cancel, false);
  ShowButton(btn_SelectAll, false);
  Show(obj_BreakActive, false);
  Show(obj_BreakDeactive, true);
  const auto* script = ExDataTableLoader::ExData_Currency().TryGet(CurrencyType::Script);
  // Without a currency row both icons and the tint stay as the template has them.
  if (!script) return;
  // Without its art the template's own icon stays.
  auto sprite = ResourceLoader::instance()->LoadSprite((*script)->Icon_resource.value_or(""));
  if (auto* img = img_BreakCostIcon.Get()) {
    if (sprite) img->SetSprite(sprite);
    // The tint is applied even when the sprite could not be loaded; a row without a colour gives
    // white.
    img->SetColor(HalcyUtils::HexColor((*script)->ColorCode.value_or("#FFFFFF")));
  }
  if (auto* img = img_ScriptIcon.Get(); img && sprite) img->SetSprite(sprite);
}

void UI_Module_Inventory::InitInventory() {
  // From here RefreshAll can reach Refresh; OnOnDestroy takes the registration back.
  RefreshManager::instance()->RegisterRefreshable(gameObject());
  inventoryMode = Enum_InventoryMode::None;
  // Passing true skips sorting and filtering per module; both run once for the whole list below.
  for (auto& module : SaveDataManager::instance().GetInventoryModules()) AddModule(module, true);
  // The callbacks hold a Ref instead of a raw this and test it, because a control may call them
  // after the inventory is gone.
  engine::Ref<UI_Module_Inventory> self(this);
  if (auto* d = dropdown_SortType.Get()) {
    sortConnection = d->onValueChanged().Connect([self](int value) {
      if (!self) return;
      self->sortType = static_cast<Enum_ModuleSortType>(value);
      self->SortModules(self->sortType);
    });
    // Set without notifying, so the handler just connected does not run; the sort follows
    // explicitly.
    d->SetValueWithoutNotify(static_cast<int>(sortType));
    SortModules(static_cast<Enum_ModuleSortType>(d->value()));
  } else {
    SortModules();
  }
  if (auto* d = dropdown_FilterType.Get()) {
    filterConnection = d->onValueChanged().Connect([self](int value) {
      if (!self || value == static_cast<int>(self->filterType)) return;
      // A new filter may hide modules already chosen for breaking, so the choice is dropped.
      // ClearBreakModuleButtons only unmarks the buttons, which is why the hold button and the
      // cost are reset here.
      if (self->inventoryMode == Enum_InventoryMode::Break) {
        if (self->ui_module_panel) self->ui_module_panel->ClearBreakModuleButtons();
        self->SetPressHoldKeyActive(false);
        self->SetBreakResultCost(0);
      }
      // The order matters: FilterModules compares the new type with the stored filterType to
      // decide whether to hide every button first, so the field is updated afterwards.
      self->FilterModules(static_cast<Enum_ModuleFilterType>(value));
      self->filterType = static_cast<Enum_ModuleFilterType>(value);
    });
    d->SetValueWithoutNotify(static_cast<int>(filterType));
    FilterModules(static_cast<Enum_ModuleFilterType>(d->value()));
  } else {
    FilterModules();
  }
  if (auto* b = btn_Break.Get())
    b->SetClickAction([self] {
      if (self) self->InvokeBreakButtonAction();
    });
  if (auto* b = btn_Cancel.Get())
    b->SetClickAction([self] {
      if (self) self->InvokeBreakCancelAction();
    });
  if (auto* b = btn_SelectAll.Get())
    b->SetClickAction([self] {
      if (self) self->InvokeSelectAllAction();
    });
  Refresh();
}

// Returns null when the template cannot be instantiated. With isInit false the new button is
// sorted and filtered in at once.
UI_Module_Equip_Button* UI_Module_Inventory::AddModule(std::shared_ptr<Save_Module> module, bool isInit) {
  engine::Transform* parent = moduel_Content ? &moduel_Content->transform() : &transform();
  auto* button = InstantiateTemplate<UI_Module_Equip_Button>(UI_MODULE_EQUIP_BUTTON_TEMPLATE_PATH, parent);
  if (!button) return nullptr;
  button->InitInventory(std::move(module));
  engine::Ref<UI_Module_Inventory> self(this);
  button->blockAction = [self](bool show, UI_Module_Equip_Button& b) {
    if (self) self->SetInfomationBlock(show, b);
  };
  button->onUnequipAction = nullptr;
  button->onEquipAction = [self](UI_Module_Equip_Button& b) {
    if (!self || !self->ui_module_panel) return;
    // The slot must be set before the mode changes, because entering EQUIP_MODULE reads it to
    // highlight the chosen module.
    self->ui_module_panel->SetTmpInventorySlot(&b);
    self->ui_module_panel->SetModulePanelMode(Enum_ModulePanelMode::EQUIP_MODULE);
  };
  ui_module_equip_buttons.emplace_back(button);
  if (!isInit) {
    SortModules(sortType);
    FilterModules(filterType);
  }
  return button;
}

// Takes the button out of both lists before it is destroyed, so neither keeps a dead entry. The
// save data is not touched; callers change it themselves.
void UI_Module_Inventory::RemoveModule(UI_Module_Equip_Button& button) {
  const auto same = [&](const engine::Ref<UI_Module_Equip_Button>& r) { return r.Get() == &button; };
  if (auto it = std::find_if(ui_module_equip_buttons.begin(), ui_module_equip_buttons.end(), same);
      it != ui_module_equip_buttons.end()) {
    std::erase_if(filteredModules, same);
    ui_module_equip_buttons.erase(it);
  }
  button.CloseDescriptions();
  engine::Destroy(&button.gameObject());
}

void UI_Module_Inventory::SortModules(Enum_ModuleSortType type) {
  // Dead entries go first, because the sort key and the sibling loop below dereference each entry
  // unchecked.
  std::erase_if(ui_module_equip_buttons, [](const auto& r) { return !r; });
  StableSortModules(ui_module_equip_buttons, type, [](const engine::Ref<UI_Module_Equip_Button>& r) {
    return r->linkModule.get();
  });
  for (std::size_t i = 0; i < ui_module_equip_buttons.size(); ++i)
    ui_module_equip_buttons[i]->transform().SetSiblingIndex(static_cast<int>(i));
  // Filtering again puts filteredModules into the new order as well.
  FilterModules(filterType);
}

void UI_Module_Inventory::FilterModules(Enum_ModuleFilterType type) {
  filteredModules.clear();
  if (type != filterType)
    for (auto& r : ui_module_equip_buttons)
      if (r) engine::SetActive(r->gameObject(), false);
  // An unknown type leaves filteredModules empty.
  if (!IsKnownFilter(type)) return;
  for (auto& r : ui_module_equip_buttons) {
    if (!r) continue;
    const bool shown = FilterAccepts(type, r->attackType());
    engine::SetActive(r->gameObject(), shown);
    if (shown) filteredModules.push_back(r);
  }
}

void UI_Module_Inventory::Refresh() {
  SetScriptAmount(SaveDataManager::instance().GetCurrency(CurrencyType::Script).ToRoundInt());
}

void UI_Module_Inventory::InvokeBreakButtonAction() {
  // A second press while breaking does nothing; leaving the mode goes through
  // InvokeBreakCancelAction.
  if (inventoryMode != Enum_InventoryMode::None) return;
  inventoryMode = Enum_InventoryMode::Break;
  Show(obj_BreakActive, true);
  Show(obj_BreakDeactive, false);
  ShowButton(btn_Cancel, true);
  ShowButton(btn_SelectAll, true);
  if (breakButtonAction) breakButtonAction(true);
  if (ui_module_panel) ui_module_panel->SetModulePanelMode(Enum_ModulePanelMode::BREAK_MODULE);
}

void UI_Module_Inventory::InvokeBreakCancelAction() {
  if (inventoryMode != Enum_InventoryMode::Break) return;
  inventoryMode = Enum_InventoryMode::None;
  Show(obj_BreakActive, false);
  Show(obj_BreakDeactive, true);
  ShowButton(btn_Cancel, false);
  ShowButton(btn_SelectAll, false);
  if (breakButtonAction) breakButtonAction(false);
  // The panel's None mode clears the break selection and removes the hover callbacks.
  if (ui_module_panel) ui_module_panel->SetModulePanelMode(Enum_ModulePanelMode::None);
}

void UI_Module_Inventory::InvokeSelectAllAction() {
  const auto buttons = ui_module_equip_buttons;  // the break toggle may reorder nothing, but stay safe
  for (const auto& r : buttons) {
    UI_Module_Equip_Button* b = r.Get();
    // The click is a toggle, so a button already chosen is skipped or it would be deselected.
    // Locked modules and those hidden by the filter are left out too.
    if (!b || b->IsBreakLock() || !engine::ActiveInHierarchy(b->gameObject()) || b->IsBreakable()) continue;
    b->InvokeBreakClickAction();
  }
}

void UI_Module_Inventory::SetModulePanelMode(Enum_ModulePanelMode mode) {
  for (auto& r : ui_module_equip_buttons)
    if (r) r->SetModulePanelMode(mode);
}

void UI_Module_Inventory::SetInfomationBlock(bool show, UI_Module_Equip_Button& button) {
  UI_Module_Panel* panel = ui_module_panel.Get();
  if (!panel) return;
  panel->SetBlock(show);
  engine::Ref<UI_Module_Equip_Button> ref(&button);
  // Clicking outside the popup closes this button's description; the panel runs the action once
  // and then drops it.
  panel->SetBlockClickAction([ref] {
    if (ref) ref->SetOnDescription(false);
  });
}

void UI_Module_Inventory::ScrollToItem(UI_Module_Equip_Button* button) {
  engine::ScrollRect* scroll = scroll_Inventory.Get();
  if (!button || !scroll || !scroll->content() || !scroll->viewport()) return;
  engine::RectTransform* item = engine::RectTransformOf(button->gameObject());
  if (!item) return;
  const float h = item->sizeDelta().y;
  // Distance from the content's top to the item's top, for an item anchored at the top. With y
  // -150, pivot 0.5 and height 100 it is 100.
  const float t = -(item->anchoredPosition().y + (1 - item->pivot().y) * h);
  const float v = scroll->viewport()->rect().height;
  const float r = scroll->content()->rect().height - v;
  // Content that fits the viewport cannot scroll, and r is a divisor below.
  if (r <= 0) return;
  // Normalized position 1 is the top, so d is the length hidden above the viewport. With viewport
  // 300, content 900 and d 0, an item at 500 with height 100 ends below the view, and the position
  // becomes 1 - 300 / 600 = 0.5, which shows 300 to 600.
  const float d = r * (1 - scroll->verticalNormalizedPosition());
  if (d > t)
    scroll->SetVerticalNormalizedPosition(1 - t / r);
  else if (t + h > v + d)
    scroll->SetVerticalNormalizedPosition(1 - (t + h - v) / r);
}

void UI_Module_Inventory::SetBreakResultCost(int amount) {
  if (auto* t = t_BreakResultCost.Get()) t->SetText(std::to_string(amount));
}
void UI_Module_Inventory::SetBreakResultCostActive(bool on) { Show(obj_BreakResultCost, on); }
void UI_Module_Inventory::SetPressHoldKey(const std::string& text) {
  if (auto* t = t_PressHoldKey.Get()) t->SetText(text);
}
void UI_Module_Inventory::SetPressHoldKeyActive(bool on) { Show(obj_PressHoldKey, on); }
void UI_Module_Inventory::SetPressHoldKeyFill(float v) {
  if (auto* img = img_PressHoldKeyFill.Get()) img->SetFillAmount(v);
}
void UI_Module_Inventory::SetPressHoldKeyInterval(float seconds) {
  if (auto* b = btn_PressHoldKey.Get()) b->SetInitialTriggerInterval(seconds);
}
void UI_Module_Inventory::SetScriptAmount(int amount) {
  if (auto* t = t_ScriptAmount.Get()) {
    const std::string text = engine::Format("{0:#,##0}", amount);
    // The text is written only when it differs, so a refresh with an unchanged balance leaves the
    // label alone. 1234567 is shown as 1,234,567.
    if (t->text() != text) t->SetText(text);
  }
}
void UI_Module_Inventory::SetDimmed(bool on) { Show(obj_Dim, on); }

void UI_Module_Inventory::OnOnDestroy() {
  // The manager is tested because it may already be gone when the inventory is destroyed.
  if (RefreshManager* r = RefreshManager::instance()) r->UnregisterRefreshableSpecific(gameObject(), this);
}
