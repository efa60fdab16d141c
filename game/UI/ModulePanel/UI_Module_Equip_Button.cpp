/*
 * Draws a module button from linkModule and opens the information popup for that module. The Init
 * methods set linkModule and call RefreshUI; SetLock has to come afterwards, since drawing a
 * linked module hides the lock. A click passes from the handler installed in OnStart to the
 * default action, which opens the popup or calls the break action depending on the mode. Popups
 * are moved to the root canvas and stop being children of the button, so descriptionList records
 * them and CloseDescriptions destroys them through it.
 */
#include "game/UI/ModulePanel/UI_Module_Equip_Button.h"

#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/ModulePanel/ModuleIcon.h"
#include "game/UI/ModulePanel/ModuleInstances.h"
#include "game/UI/ModulePanel/ModuleRules.h"
#include "game/UI/ModulePanel/UI_Module_Infomation.h"
#include "game/UI/ModulePanel/UI_Module_Panel.h"

namespace {
// Placed at the pivot, then moved to the root canvas keeping its place: inside the inventory's
// scroll view the view's clipping would otherwise cut the popup off and swallow its clicks.
void LiftOutOfClipping(UI_Module_Infomation& popup) {
  // The search begins at the parent so that a canvas on the popup itself is not taken as the
  // nearest one. Without a parent it begins at the popup, which is why the root is compared with
  // the popup below: an object can't become its own parent.
  engine::Canvas* nearest = engine::Canvas::NearestOf(popup.transform().parent() ? popup.transform().parent()->gameObject()
                                                                                 : popup.gameObject());
  engine::Canvas* root = nearest ? nearest->rootCanvas() : nullptr;
  if (root && &root->gameObject() != &popup.gameObject()) popup.transform().SetParent(&root->transform(), true);
}
}  // namespace

float UI_Module_Equip_Button::Watt() const { return ModuleWatt(linkModule.get()); }

AttackType UI_Module_Equip_Button::attackType() const { return ModuleAttackType(linkModule.get()); }

void UI_Module_Equip_Button::InitEquipped(std::shared_ptr<Save_Module> module) {
  // A slot index of 0 or less counts as no slot and drops the module, so equipSlotIndex must be
  // set before this call.
  linkModule = equipSlotIndex > 0 ? std::move(module) : nullptr;
  RefreshUI();
}

void UI_Module_Equip_Button::InitInventory(std::shared_ptr<Save_Module> module) {
  linkModule = std::move(module);
  RefreshUI();
}

void UI_Module_Equip_Button::RefreshUI() {
  // The row can be missing although a module is linked; the fallback icon is then drawn, while the
  // level still comes from dataId.
  const DataTable_Module* row = linkModule ? FindModuleRow(linkModule->groupId, linkModule->dataId) : nullptr;
  if (linkModule) {
    Show(obj_Module_Active, true);
    Show(obj_Module_Deactive, false);
    Show(obj_Lock, false);
    if (auto* img = img_ModuleIcon.Get()) {
      img->SetSprite(row ? ModuleIcon(row->Resource.value_or(""), fallbackIcon) : fallbackIcon);
      img->SetEnabled(true);
    }
    // Integer division drops the last digit of the id: dataId 30 gives 3 and shows as lv.03.
    if (auto* t = t_ModuleLevel.Get()) t->SetText(engine::Format("lv.{0:00}", linkModule->dataId / 10));
    Show(obj_BreakLock, linkModule->isBreakLock);
  } else {
    Show(obj_Module_Active, false);
    Show(obj_Module_Deactive, true);
    if (auto* img = img_ModuleIcon.Get()) {
      img->SetSprite(nullptr);
      img->SetEnabled(false);
    }
    if (auto* t = t_ModuleLevel.Get()) t->SetText("");
    Show(obj_BreakLock, false);
  }
}

void UI_Module_Equip_Button::SetLock(bool locked) {
  Show(obj_Lock, locked);
  if (locked) {
    Show(obj_Module_Active, false);
    Show(obj_Module_Deactive, false);
  } else {
    // Locking hid both looks, so unlocking chooses the filled or the empty one again from
    // linkModule.
    Show(obj_Module_Deactive, !linkModule);
    Show(obj_Module_Active, linkModule != nullptr);
  }
}

void UI_Module_Equip_Button::SetHitTest(bool on) {
  if (auto* g = hitTest.Get()) g->SetRaycastTarget(on);
}

void UI_Module_Equip_Button::OnStart() {
  engine::Ref<UI_Module_Equip_Button> self(this);
  SetClickAction([self] {
    if (!self) return;
    // The flag is read at click time, so SetClickActionBlock takes effect without installing the
    // handler again.
    if (self->isClickActionBlock)
      self->InvokeDefaultClickBlockAction();
    else
      self->InvokeDefaultClickAction();
  });
  // An action assigned before OnStart is kept; the built-in one only fills an empty place.
  if (!defaultClickAction)
    defaultClickAction = [self] {
      if (self) self->OnDefaultClick();
    };
}

// Modes other than None and BREAK_MODULE ignore the click, as does a button without a module in
// None mode.
void UI_Module_Equip_Button::OnDefaultClick() {
  if (modulePanelMode == Enum_ModulePanelMode::BREAK_MODULE) {
    InvokeBreakClickAction();
  } else if (modulePanelMode == Enum_ModulePanelMode::None && linkModule) {
    SetOnDescription(true);
    if (blockAction) blockAction(true, *this);
  }
}

void UI_Module_Equip_Button::CloseDescriptions() {
  for (auto& popup : descriptionList)
    if (popup) engine::Destroy(&popup->gameObject());
  descriptionList.clear();
}

UI_Module_Infomation* UI_Module_Equip_Button::SetOnDescription(bool show, UI_Module_Infomation* additional) {
  if (auto* pivot = rt_DescriptionPivot.Get()) engine::SetActive(pivot->gameObject(), show);
  Show(obj_Focused, show);
  if (!show) {
    CloseDescriptions();
    return nullptr;
  }
  if (!linkModule && !additional) return nullptr;
  UI_Module_Infomation* popup = RefreshDescriptionUI(additional);
  if (!popup) return nullptr;
  popup->FitIntoScreenOnMobile();
  // The panel is looked up when cancel is pressed, so the callback holds no pointer that could be
  // gone by then.
  popup->SetCancelAction([] {
    if (UI_Module_Panel* panel = UI_Module_Panel::Current()) panel->_infomationBlockClickAction();
  });
  return popup;
}

UI_Module_Infomation* UI_Module_Equip_Button::RefreshDescriptionUI(UI_Module_Infomation* additional) {
  // Closing first keeps popups from piling up when the information is opened again.
  CloseDescriptions();
  if (linkModule) {
    UI_Module_Infomation* popup = CreateDescriptionUI();
    if (!popup) return nullptr;
    if (modulePanelMode == Enum_ModulePanelMode::RESULT_MODULE) {
      // A popup in the result list offers no actions: on phones the rows go with their buttons,
      // elsewhere the buttons alone.
      if (MobilePlatform::IsMobile())
        popup->SetButtonRowsActive(false);
      else
        popup->SetButtonsActive(false);
    }
    descriptionList.emplace_back(popup);
    return popup;
  }
  if (!additional) return nullptr;
  additional->transform().SetParent(rt_DescriptionPivot ? &rt_DescriptionPivot->transform() : &transform(), false);
  additional->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
  LiftOutOfClipping(*additional);
  // From here the button owns the popup it was handed: CloseDescriptions destroys it like one
  // created here.
  descriptionList.emplace_back(additional);
  return additional;
}

UI_Module_Infomation* UI_Module_Equip_Button::CreateDescriptionUI() {
  if (!linkModule) return nullptr;
  engine::Transform* parent = rt_DescriptionPivot ? &rt_DescriptionPivot->transform() : &transform();
  auto* popup = InstantiateTemplate<UI_Module_Infomation>(UI_Module_Infomation_Path, parent);
  if (!popup) return nullptr;
  LiftOutOfClipping(*popup);
  // Must precede SetData, which draws the icon at once and needs the fallback if the art is
  // missing.
  if (!popup->fallbackIcon) popup->fallbackIcon = fallbackIcon;
  popup->SetData(linkModule->groupId, linkModule->dataId, linkModule->havedId);
  // The popup is outside the button's hierarchy and can outlive it, so the callbacks test this
  // reference before use.
  engine::Ref<UI_Module_Equip_Button> self(this);
  popup->SetEquipClikAction([self](UI_Module_Infomation& /*p*/, bool equipped) {
    if (!self) return;
    // The flag tells the state before the click, so true leads to the unequip action.
    const ButtonAction& action = equipped ? self->onUnequipAction : self->onEquipAction;
    if (action) action(*self);
  });
  popup->SetUpgradeAction([self](UI_Module_Infomation& /*p*/) {
    if (!self) return;
    self->RefreshUI();
    if (self->onUpgradeAction) self->onUpgradeAction(*self);
  });
  popup->SetBreakLockAction([self](bool locked) {
    if (!self) return;
    // The popup has already written the lock to the save data; setting it on the linked record too
    // makes the next RefreshUI draw the same mark.
    if (self->linkModule) self->linkModule->isBreakLock = locked;
    self->SetBreakLock(locked);
  });
  popup->Refresh();
  return popup;
}

// Touch selection reuses the hover callbacks with empty event data, so those handlers must not
// depend on a pointer position.
void UI_Module_Equip_Button::SetTouchSelected(bool selected) {
  engine::PointerEventData none;
  if (selected && OnPointerEnterAction) OnPointerEnterAction(none);
  if (!selected && OnPointerExitAction) OnPointerExitAction(none);
}

engine::Transform* UI_Module_Equip_Button::TouchSelectRoot() const { return &const_cast<UI_Module_Equip_Button*>(this)->transform(); }
