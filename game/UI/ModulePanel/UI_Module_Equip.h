#pragma once
// The equip area of the module panel: the slots of the page shown, which of them the stats
// unlock, the watt line with its coloured preview while a slot is being chosen, and the
// hold-to-unequip-all button.
//
//   equip.SetPageIndex(2);                         // binds page 2's equipped modules
//   if (equip.IsOverWatt(slot, chosen)) refuse();
#include <vector>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/UI/ModulePanel/ModulePanelModes.h"
#include "game/UI/ModulePanel/UI_Module_Equip_Button.h"

class UI_Module_Panel;

class UI_Module_Equip : public HalcyUIBehaviour {
 public:
  int pageIndex = 0;
  engine::Ref<UI_Module_Panel> ui_module_panel;
  std::vector<engine::Ref<UI_Module_Equip_Button>> ui_module_equip_buttons;
  engine::Ref<HoldButton> btn_Hold_UnEquipAll;
  engine::Ref<engine::Image> holdFill_UnEquipAll;
  int gamePadFocusIndex = 0;
  engine::Ref<engine::GameObject> obj_Dim, obj_Highlight;
  engine::Ref<engine::Text> t_Watt_Value;

  void SetPageIndex(int page);
  void ClearSlots();
  void EquipModule(UI_Module_Equip_Button& slot, std::shared_ptr<Save_Module> module);
  void RefreshUI();
  void RefreshWattUIPreview(UI_Module_Equip_Button* oldSlot, UI_Module_Equip_Button* newButton);
  bool IsOverWatt(UI_Module_Equip_Button* oldSlot, UI_Module_Equip_Button* newButton) const;
  // Sum of the page's slot watts, rounded.
  int PageWatt() const;
  void SetInfomationBlock(bool show, UI_Module_Equip_Button& button);
  void SetDimmed(bool on);
  void SetHighlight(bool on);
  void SetModulePanelMode(Enum_ModulePanelMode mode);
  HoldButton* Btn_Hold_UnEquipAll() const { return btn_Hold_UnEquipAll.Get(); }
  int GamePadFocusIndex() const { return gamePadFocusIndex; }
  const std::vector<engine::Ref<UI_Module_Equip_Button>>& Ui_module_equip_buttons() const {
    return ui_module_equip_buttons;
  }

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}

 private:
  void SetFill(float v) const;
};
