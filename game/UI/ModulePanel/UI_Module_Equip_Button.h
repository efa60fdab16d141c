#pragma once
// The module button: one widget for the equip slots, the inventory entries and the benchmark
// result list. It draws its module (icon, level, marks), routes clicks by the list's mode and
// opens the module's information popup under its description pivot.
//
//   button.InitInventory(module);                 // or InitEquipped(module) in a slot
//   button.SetOnDescription(true);                // opens the information popup
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/AttackType.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/UI/ModulePanel/ModulePanelModes.h"

class UI_Module_Infomation;

class UI_Module_Equip_Button : public ButtonBaseBehaviour, public ITouchSelectable {
 public:
  static constexpr const char* UI_Module_Infomation_Path = "Assets/Content/Prefabs/UI/UI_Module_Infomation";
  using ButtonAction = std::function<void(UI_Module_Equip_Button&)>;

  int equipSlotIndex = 0;
  std::shared_ptr<Save_Module> linkModule;
  engine::Ref<engine::GameObject> obj_Module_Active, obj_Module_Deactive;
  engine::Ref<engine::Image> img_ModuleIcon;
  // Shown in place of an icon whose art is missing.
  std::shared_ptr<const engine::Sprite> fallbackIcon;
  engine::Ref<engine::Text> t_ModuleLevel;
  engine::Ref<engine::RectTransform> rt_DescriptionPivot;
  engine::Ref<engine::GameObject> obj_onPointer, obj_Highlight, obj_Focused, obj_Lock, obj_Breakable, obj_BreakLock;
  // A hover-only hit-test graphic of the template (the click target stays live), or none.
  engine::Ref<engine::Graphic> hitTest;
  std::vector<engine::Ref<UI_Module_Infomation>> descriptionList;
  Enum_ModulePanelMode modulePanelMode = Enum_ModulePanelMode::None;
  std::function<void(bool, UI_Module_Equip_Button&)> blockAction;
  bool isClickActionBlock = false;
  std::function<void()> defaultClickAction, defaultClickBlockAction, breakClickAction;
  ButtonAction onUnequipAction, onEquipAction, onUpgradeAction;

  float Watt() const;
  AttackType attackType() const;
  bool IsLocked() const { return Shown(obj_Lock); }
  bool IsBreakable() const { return Shown(obj_Breakable); }
  bool IsBreakLock() const { return Shown(obj_BreakLock); }
  engine::GameObject* Obj_onPointer() const { return obj_onPointer.Get(); }

  void InitEquipped(std::shared_ptr<Save_Module> module);
  void InitInventory(std::shared_ptr<Save_Module> module);
  void RefreshUI();
  void SetLock(bool locked);
  void SetBreakable(bool on) { Show(obj_Breakable, on); }
  void SetBreakLock(bool on) { Show(obj_BreakLock, on); }
  void SetFocused(bool on) { Show(obj_Focused, on); }
  void SetHighlight(bool on) { Show(obj_Highlight, on); }
  void SetPointerMark(bool on) { Show(obj_onPointer, on); }
  void SetModulePanelMode(Enum_ModulePanelMode mode) { modulePanelMode = mode; }
  void SetClickActionBlock(bool block) { isClickActionBlock = block; }
  void SetHitTest(bool on);
  void InvokeDefaultClickAction() const {
    if (defaultClickAction) defaultClickAction();
  }
  void InvokeDefaultClickBlockAction() const {
    if (defaultClickBlockAction) defaultClickBlockAction();
  }
  void InvokeBreakClickAction() const {
    if (breakClickAction) breakClickAction();
  }

  // Opens (or closes) the information; an additional popup made elsewhere is shown here when
  // the button has no module. The popup, or none.
  UI_Module_Infomation* SetOnDescription(bool show, UI_Module_Infomation* additional = nullptr);
  UI_Module_Infomation* RefreshDescriptionUI(UI_Module_Infomation* additional = nullptr);
  UI_Module_Infomation* CreateDescriptionUI();
  void CloseDescriptions();

  void SetTouchSelected(bool selected) override;
  engine::Transform* TouchSelectRoot() const override;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}

 private:
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && engine::ActiveSelf(*o); }
  static void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.Get()) engine::SetActive(*g, on);
  }
  void OnDefaultClick();
};
