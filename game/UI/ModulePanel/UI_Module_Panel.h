#pragma once
// The module panel: the node scene's popup for managing modules. It holds the equip area with
// its pages, the inventory and the overlays, owns the mode that decides what a click on a
// module means (open information, equip the chosen module into a slot, select for breaking),
// runs the equip, unequip and break operations on the save and drives the whole panel from
// the gamepad. One instance per opening; released when closed.
//
//   PopupManager::instance()->InstantiatePopup<UI_Module_Panel>(UI_Module_Panel::kAddress);
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/UI/ModulePanel/ModulePanelModes.h"
#include "game/UI/ModulePanel/UI_Module_Equip.h"
#include "game/UI/ModulePanel/UI_Module_Equip_Button.h"
#include "game/UI/ModulePanel/UI_Module_Inventory.h"

class UI_Module_Panel : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kModulePanel;
  static constexpr const char* kBreakEffectAddress = "Assets/Content/Effect/VFX_Break";

  engine::Ref<UI_Module_Inventory> ui_module_inventory;
  engine::Ref<UI_Module_Equip> ui_module_equip;
  std::vector<engine::Ref<SimpleButton>> btn_EquipPages;
  std::vector<engine::Ref<engine::GameObject>> obj_EquipPagesActive;
  int equipPageIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> obj_InfomationBlock;
  std::vector<engine::Ref<engine::Button>> btn_InfomationBlock;
  std::vector<engine::Ref<engine::GameObject>> obj_EquipModeBlock;
  std::vector<engine::Ref<engine::Button>> btn_EquipModeBlock;
  engine::Ref<engine::Text> t_PageIndex;
  Enum_ModulePanelMode modulePanelMode = Enum_ModulePanelMode::None;
  engine::Ref<UI_Module_Equip_Button> tmp_InventorySlot;
  std::vector<engine::Ref<UI_Module_Equip_Button>> BreakModuleButtons;
  engine::Ref<engine::InputAction> cancelAction, submitAction, LB_Action, RB_Action, LT_Action, RT_Action,
      navigateAction, viewAction, menuAction, northAction, westAction;
  Enum_SpecialNavigate specialNavigate = Enum_SpecialNavigate::None;
  Enum_GamePadFocusType gamePadFocusType = Enum_GamePadFocusType::None;
  engine::Ref<engine::GameObject> obj_Selectable_EquipPanel, obj_Selectable_InventoryPanel;
  engine::Ref<UI_Module_Equip_Button> selectItemSlot_EquipPanel, selectItemSlot_InventoryPanel;
  float submitPressedTime = 0;
  float submitPressDuration = 1;
  bool isSubmitPressed = false;
  engine::Ref<engine::Toggle> lastToggle;
  std::function<void()> blockClickAction;

  // The open panel of the scene, or none.
  static UI_Module_Panel* Current();

  Enum_ModulePanelMode ModulePanelMode() const { return modulePanelMode; }
  UI_Module_Equip_Button* TmpInventorySlot() const { return tmp_InventorySlot.Get(); }
  void SetTmpInventorySlot(UI_Module_Equip_Button* b) { tmp_InventorySlot = b; }
  void SetModulePanelMode(Enum_ModulePanelMode mode);
  void SetBlock(bool show);
  void SetEquipModeBlock(bool show);
  void SetBlockClickAction(std::function<void()> a) { blockClickAction = std::move(a); }
  void ClearBreakModuleButtons();
  void SetGamePadFocusType(Enum_GamePadFocusType type);
  void SetSelectItemSlot(int index, bool research);
  void SelectFirstDropdownItem(engine::Dropdown& dropdown);
  void SelectPage(int page, bool fromTrigger);

  bool EquipModule(UI_Module_Equip_Button& equipSlot, UI_Module_Equip_Button* inventorySlot);
  void UnEquipModule(UI_Module_Equip_Button& equipSlot);
  void UnEquipAllModules();
  void RefreshEquipWattBasePreview();

  void _infomationBlockClickAction();
  void _equipModeBlockClickAction() { SetModulePanelMode(Enum_ModulePanelMode::None); }
  void _breakConfirmAction();
  // For a template's own input bindings: cancel, and the start and end of a submit hold.
  void _cancelAction();
  void _submitStarted();
  void _submitCanceled();
  void ToggleBreakSelection(UI_Module_Equip_Button& button);
  int BreakCost() const;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;
  void OnOnDisable() override;
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;

 private:
  void ModeBreak();
  void ModeEquip();
  void ModeNone(Enum_ModulePanelMode oldMode);
  void GamepadInput();
  void NavigateDropdown(float y);
  engine::Dropdown* OpenDropdown() const;
  void SetFill(float v) const;
  void ShowGamepadMarks(bool show);

  int frames = 0;
  bool gamepadMarksShown = true;
};
