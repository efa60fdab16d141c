/*
 * Fills the popup from the module tables and the save data, and turns its buttons into equip, lock
 * and upgrade actions. SetData stores the ids, and InitModuleData derives the next level and the
 * texts from them; Refresh then sets up the buttons from that result, so it has to run after
 * SetData. A purchase goes through TryUpgrade, which repeats the derivation before other views are
 * refreshed. In OnStart the popup takes input over from the panel, and ownsInput records this so
 * that destruction gives it back only if it was taken.
 */
#include "game/UI/ModulePanel/UI_Module_Infomation.h"

#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Enum/EnumNames.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/ModulePanel/ModuleDescriptionText.h"
#include "game/UI/ModulePanel/ModuleIcon.h"
#include "game/UI/ModulePanel/ModuleRules.h"
#include "game/UI/ModulePanel/UI_Module_Panel.h"

namespace {
// Comparing first leaves a label untouched when a refresh produces the same text.
void SetIfChanged(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* t = label.Get(); t && t->text() != text) t->SetText(text);
}
// An unknown group and an empty one both give null, so callers may use front() and back() once the
// pointer is tested.
const std::vector<DataTableRow<DataTable_Module>>* Levels(std::int32_t groupId) {
  const auto* rows = ExDataTableLoader::ExData_ModuleMinMaxIDByGroupId().TryGet(groupId);
  return rows && !rows->empty() ? rows : nullptr;
}
}  // namespace

void UI_Module_Infomation::SetData(std::int32_t groupId, std::int32_t dataId, std::int32_t havedId) {
  ModuleGroupId = groupId;
  ModuleDataId = dataId;
  haveId = havedId;
  InitModuleData();
}

void UI_Module_Infomation::InitModuleData() {
  const auto* levels = Levels(ModuleGroupId);
  if (!levels) return;
  if (auto* img = img_ModuleIcon.Get()) {
    img->SetSprite(ModuleIcon(levels->front()->Resource.value_or(""), fallbackIcon));
  }
  nextModuleDataId = -1;
  // Takes the first row above the current id, which is the next level as long as the rows ascend
  // by ID. With rows 10, 20 and 30, a current id of 20 gives 30, and 30 leaves -1, meaning no
  // further level.
  for (const auto& row : *levels)
    if (row->ID > ModuleDataId) {
      nextModuleDataId = row->ID;
      break;
    }
  SetDescription();
}

void UI_Module_Infomation::SetDescription() {
  const auto* levels = Levels(ModuleGroupId);
  const DataTable_Module* current = FindModuleRow(ModuleGroupId, ModuleDataId);
  if (!levels || !current) return;
  // Name, description template and attack type are read from the group's first row; the values put
  // into the template come from the current level's row.
  const DataTable_Module& first = *levels->front();
  SetIfChanged(t_ModuleDescription,
               ParseSpecialDescription(ProcessTemplateText(GlobalText::GetGlobal(first.description), *current)));
  SetIfChanged(t_ModuleName, GlobalText::GetGlobal(first.name));
  SetIfChanged(t_AttackType, std::string(EnumName(first.attack_type)));
  // Both numbers are ids divided by 10: a current id of 20 in a group ending at 50 shows 02 / 05.
  SetIfChanged(t_ModuleLevel, engine::Format("{0:00} / {1:00}", ModuleDataId / 10, levels->back()->ID / 10));
  SetIfChanged(t_ModuleEquipped,
               SaveDataManager::instance().IsEquippedModule(haveId)
                   ? engine::Format("<color=#5C5C5C>({0})</color>", GlobalText::GetGlobal(TextEnum::module_mounted))
                   : std::string());
}

std::string UI_Module_Infomation::ProcessTemplateText(const std::string& templateText, const DataTable_Module& row) {
  if (templateText.empty()) return {};
  // The leading :: is needed because the member of the same name hides the free function; the two
  // wrappers below rely on it as well.
  return ::ProcessTemplateText(templateText, CreateModuleDataValueMap(row));
}

NodeValueMap UI_Module_Infomation::CreateModuleDataValueMap(const DataTable_Module& row) {
  return ::CreateModuleDataValueMap(row, DataTableLoader::instance().Stat());
}

std::string UI_Module_Infomation::ParseSpecialDescription(const std::string& text) {
  if (text.empty()) return {};
  return ::ParseSpecialDescription(text).text;
}

bool UI_Module_Infomation::IsEnoughCurrency() const {
  if (nextModuleDataId <= 0) return false;
  const DataTable_Module* next = FindModuleRow(ModuleGroupId, nextModuleDataId);
  if (!next) return false;
  // The price stands on the row of the level being bought, not the current one. An exact balance
  // is enough: a price of 100 with 100 owned passes.
  return BigDouble(next->UpgradeCurrency_amount) <= SaveDataManager::instance().GetCurrency(next->UpgradeCurrenyType);
}

bool UI_Module_Infomation::TryUpgrade() {
  if (!IsEnoughCurrency()) return false;
  const DataTable_Module* next = FindModuleRow(ModuleGroupId, nextModuleDataId);
  // A failed purchase returns before the popup's own ids change, so it goes on showing the old
  // level.
  if (!next || !BuyModuleLevel(SaveDataManager::instance(), haveId, *next)) return false;
  ModuleDataId = next->ID;
  // Has to run before RefreshAll, because Refresh reads nextModuleDataId for the upgrade button.
  // With rows 10, 20 and 30, buying 20 makes 30 the next level here; otherwise the button would
  // still offer 20.
  InitModuleData();
  RefreshManager::instance()->RefreshAll();
  if (onUpgradeAction) onUpgradeAction(*this);
  return true;
}

void UI_Module_Infomation::Refresh() {
  engine::Ref<UI_Module_Infomation> self(this);
  if (auto* up = btn_Upgrade.Get()) {
    // No next level: the button gets -1 and loses its click action, so a click can't start a
    // purchase.
    if (nextModuleDataId <= 0) {
      up->Init(ModuleGroupId, ModuleDataId, -1);
      up->SetClickAction(nullptr);
      up->SetBackgroundColor(color_upgrade_button_Complete);
    } else {
      up->Init(ModuleGroupId, ModuleDataId, nextModuleDataId);
      // The click stays attached even when the price can't be paid; TryUpgrade checks the balance
      // again, and the colour alone shows the difference.
      up->SetClickAction([self] {
        if (self) self->TryUpgrade();
      });
      up->SetBackgroundColor(IsEnoughCurrency() ? color_upgrade_button_CanPricing
                                                : color_upgrade_button_CannotPricing);
    }
  }
  if (const DataTable_Module* current = FindModuleRow(ModuleGroupId, ModuleDataId))
    SetIfChanged(t_Watt_Value, engine::Format("{0:00}", current->currentWatt));
  SaveDataManager& save = SaveDataManager::instance();
  if (auto* eq = btn_Equip.Get()) {
    const bool equipped = save.IsEquippedModule(haveId);
    eq->Init(equipped);
    // The equipped state is captured as last drawn, so the owner acts on what the button showed
    // until another Refresh replaces it.
    eq->SetClickAction([self, equipped] {
      if (self && self->setEquipClikAction) self->setEquipClikAction(*self, equipped);
    });
  }
  if (auto* lock = btn_BreakLock.Get()) {
    lock->Init(save.IsBreakLockModule(haveId));
    lock->SetClickAction([self] {
      if (!self) return;
      SaveDataManager& s = SaveDataManager::instance();
      // Unlike the equip button, the lock reads its current state at click time and inverts that.
      // The save data is written before the callback and the redraw, so both follow the new state.
      const bool state = !s.IsBreakLockModule(self->haveId);
      s.SetBreakLockModule(self->haveId, state);
      if (self->onBreakLockAction) self->onBreakLockAction(state);
      self->Refresh();
    });
  }
}

// The indices follow gamepad navigation, where moving down raises the index; code looping over the
// buttons must allow for null.
Button_ModuleSlot* UI_Module_Infomation::ButtonAt(int index) const {
  switch (index) {
    case 0: return btn_BreakLock.Get();
    case 1: return btn_Equip.Get();
    case 2: return btn_Upgrade.Get();
    default: return nullptr;
  }
}

void UI_Module_Infomation::SetButtonIndex(int index) {
  if (index > 2) return;
  if (index < 0) {
    // Moving up from the first button stays there, while with nothing chosen yet it selects the
    // first. So from -1 an upward step asks for -2 and gets 0, but from 0 it asks for -1 and
    // changes nothing.
    if (buttonIndex >= 0) return;
    index = 0;
  }
  buttonIndex = index;
  Button_ModuleSlot* b = ButtonAt(index);
  HalcyInputManager* input = HalcyInputManager::instance();
  if (b && input && b->selectableTransform) input->MakeGlobalSelectBox(b->selectableTransform.Get());
}

void UI_Module_Infomation::SetButtonRowsActive(bool show) {
  for (int i = 0; i < 3; ++i) {
    Button_ModuleSlot* b = ButtonAt(i);
    if (!b) continue;
    engine::Transform* parent = b->transform().parent();
    // A parent with this button as its single child counts as its row and is switched as a whole;
    // a shared parent stays, so that its other children are not hidden too.
    if (parent && parent->childCount() == 1) engine::SetActive(parent->gameObject(), show);
    else engine::SetActive(b->gameObject(), show);
  }
  // Hiding or showing rows can change the popup's height, so its place on the screen is worked out
  // again.
  FitIntoScreenOnMobile();
}

void UI_Module_Infomation::SetButtonsActive(bool show) {
  for (int i = 0; i < 3; ++i)
    if (Button_ModuleSlot* b = ButtonAt(i)) engine::SetActive(b->gameObject(), show);
}

void UI_Module_Infomation::OnStart() {
  UI_Module_Panel* panel = UI_Module_Panel::Current();
  HalcyInputManager* input = HalcyInputManager::instance();
  // Without a panel or input manager the popup still displays, but ownsInput stays false and its
  // gamepad handling remains off.
  if (!panel || !input) return;
  input->RegisterInputScript(this);
  for (const auto& action : {cancelAction, submitAction, navigateAction}) {
    if (!action) continue;
    action->Enable();
    input->RegisterInputActionReference(this, action);
  }
  // The panel is switched off before the popup is switched on, so the two don't both react to the
  // same gamepad press.
  input->SetInputScriptActive(panel, false);
  input->SetInputScriptActive(this, true);
  ownsInput = true;
}

void UI_Module_Infomation::OnLateUpdate(float /*deltaTime*/) {
  // Stands before the input checks so that the fit is kept up even when the popup doesn't own the
  // input.
  if (MobilePlatform::IsMobile() && NeedsRefit()) FitIntoScreenOnMobile();
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!ownsInput || !input || !input->IsInputScriptActive(this)) return;
  if (input->CurrentInputType() != Enum_InputType::Gamepad) return;
  // Cancel, submit and navigate are tested in this order and the first one pressed ends the
  // frame's handling, so a cancel can't also trigger a button.
  if (cancelAction && cancelAction->WasPressedThisFrame()) {
    if (onCancelAction) onCancelAction();
    return;
  }
  if (submitAction && submitAction->WasPressedThisFrame()) {
    if (Button_ModuleSlot* b = ButtonAt(buttonIndex)) b->InvokeClickButton();
    return;
  }
  if (navigateAction && navigateAction->WasPressedThisFrame()) {
    const engine::Vector2 v = navigateAction->ReadVector2();
    // Tilts of up to 0.1 either way are ignored: a y of -0.5 moves down one button, -0.05 does
    // nothing.
    if (v.y < -0.1f)
      SetButtonIndex(buttonIndex + 1);
    else if (v.y > 0.1f)
      SetButtonIndex(buttonIndex - 1);
  }
}

// Registration lasts while the popup is enabled, which lets RefreshAll reach its Refresh after a
// purchase.
void UI_Module_Infomation::OnOnEnable() { RefreshManager::instance()->RegisterRefreshable(gameObject()); }

void UI_Module_Infomation::OnOnDisable() {
  RefreshManager::instance()->UnregisterRefreshableSpecific(gameObject(), this);
}

void UI_Module_Infomation::OnOnDestroy() {
  if (!ownsInput || HalcyInputManager::ApplicationIsQuitting()) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  input->UnregisterInputScript(this);
  if (UI_Module_Panel* panel = UI_Module_Panel::Current()) input->SetInputScriptActive(panel, true);
  // The select box is shared, so it is removed only if a button was chosen here; otherwise it may
  // belong to something else.
  if (auto* box = input->GetGlobalSelectBox(); box && buttonIndex >= 0) input->DestroyGlobalSelectBox();
}
