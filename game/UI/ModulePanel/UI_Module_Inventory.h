/*
 * Declares the state that the inventory shares with UI_Module_Panel, which reads and writes
 * several public fields directly. The full button list is the source, and filteredModules is the
 * visible part of it in the same order. The panel sets breakButtonAction, then calls
 * InitInventory, and after that adds and removes modules as they are equipped, unequipped or
 * broken.
 */
#pragma once
// The module panel's list of owned modules that are not equipped: one module button per module
// in a grid inside a vertical scroll view, ordered by the sort dropdown, narrowed by the
// attack-type filter, with the break controls (break, select-all, cancel, the refund preview
// and the hold-to-break button) and the Script balance.
//
//   inventory.InitInventory();                    // at the panel's start
//   inventory.AddModule(module, false);           // a module back from a slot, sorted in
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/UI/ModulePanel/ModulePanelModes.h"
#include "game/UI/ModulePanel/ModuleRules.h"
#include "game/UI/ModulePanel/UI_Module_Equip_Button.h"

// A forward declaration is enough for the Ref below; the source file includes the full type.
class UI_Module_Panel;

class UI_Module_Inventory : public HalcyUIBehaviour, public IRefreshable {
 public:
  static constexpr const char* UI_MODULE_EQUIP_BUTTON_TEMPLATE_PATH = "Assets/Content/Prefabs/UI/Base/UI_Button_Module";

  engine::Ref<UI_Module_Panel> ui_module_panel;
  engine::Ref<engine::RectTransform> moduel_Content;
  engine::Ref<engine::ScrollRect> scroll_Inventory;
  engine::Ref<engine::GridLayoutGroup> grid;
  // All buttons in sort order, hidden ones included. Entries can be dead until the next
  // SortModules drops them, so test before use.
  std::vector<engine::Ref<UI_Module_Equip_Button>> ui_module_equip_buttons;
  // An index into filteredModules, not into the full list. The panel moves it and limits it again
  // after modules were broken.
  int gamePadFocusIndex = 0;
  Enum_ModuleSortType sortType = Enum_ModuleSortType::Level;
  // The filter in effect. FilterModules compares its argument with this value, so change it only
  // after the call.
  Enum_ModuleFilterType filterType = Enum_ModuleFilterType::ALL_TYPE;
  engine::Ref<engine::Dropdown> dropdown_SortType, dropdown_FilterType;
  Enum_InventoryMode inventoryMode = Enum_InventoryMode::None;
  engine::Ref<SimpleButton> btn_SelectAll, btn_Break, btn_Cancel;
  engine::Ref<engine::GameObject> obj_BreakActive, obj_BreakDeactive, obj_Dim;
  engine::Ref<engine::Image> img_BreakCostIcon;
  engine::Ref<engine::GameObject> obj_BreakResultCost;
  engine::Ref<engine::Text> t_BreakResultCost;
  engine::Ref<engine::GameObject> obj_PressHoldKey;
  engine::Ref<engine::Text> t_PressHoldKey;
  engine::Ref<HoldButton> btn_PressHoldKey;
  engine::Ref<engine::Image> img_PressHoldKeyFill;
  engine::Ref<engine::Image> img_ScriptIcon;
  engine::Ref<engine::Text> t_ScriptAmount;
  // Called with true on entering break mode and false on leaving; the panel uses it to dim the
  // equip side.
  std::function<void(bool)> breakButtonAction;
  std::vector<engine::Ref<UI_Module_Equip_Button>> filteredModules;

  void InitInventory();
  // Pass isInit true only when a sort follows, as InitInventory does. The result is null if no
  // button could be made.
  UI_Module_Equip_Button* AddModule(std::shared_ptr<Save_Module> module, bool isInit);
  void RemoveModule(UI_Module_Equip_Button& button);
  void SortModules(Enum_ModuleSortType type);
  void SortModules() { SortModules(sortType); }
  void FilterModules(Enum_ModuleFilterType type);
  void FilterModules() { FilterModules(filterType); }
  void Refresh() override;
  void InvokeBreakButtonAction();
  void InvokeBreakCancelAction();
  void InvokeSelectAllAction();
  void SetModulePanelMode(Enum_ModulePanelMode mode);
  void SetInfomationBlock(bool show, UI_Module_Equip_Button& button);
  void ScrollToItem(UI_Module_Equip_Button* button);

  void SetBreakResultCost(int amount);
  void SetBreakResultCostActive(bool on);
  void SetPressHoldKey(const std::string& text);
  void SetPressHoldKeyActive(bool on);
  void SetPressHoldKeyFill(float v);
  void SetPressHoldKeyInterval(float seconds);
  void SetScriptAmount(int amount);
  void SetBreakButtonAction(std::function<void(bool)> a) { breakButtonAction = std::move(a); }
  void SetDimmed(bool on);
  // The number of columns, used as the gamepad's step up and down. Without a grid it is 1, so a
  // vertical move goes to the neighbouring module.
  int ConstraintCount() const { return grid ? grid->constraintCount() : 1; }
  HoldButton* Btn_PressHoldKey() const { return btn_PressHoldKey.Get(); }

 protected:
  void OnAwake() override;
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDestroy() override;
  void OnInitUIElement() override {}

 private:
  engine::Connection sortConnection, filterConnection;
};
