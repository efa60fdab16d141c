#pragma once
// The information popup of one owned module, created under its module button: icon, name,
// attack type, level of the maximum, watt, whether it is equipped and the description from the
// level's values; its buttons toggle the break lock, equip or unequip, and buy the next level.
// Inside the module panel it takes the gamepad from the panel while it exists. On phones it
// makes its button rows taller for touch and keeps itself inside the screen's safe area by
// shifting its layout's padding (UI_Module_InfomationMobile.cpp).
//
//   popup->SetData(module.groupId, module.dataId, module.havedId);
//   popup->SetUpgradeAction([](UI_Module_Infomation& p) { /* redraw the owner */ });
//   popup->Refresh();
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/input/InputAction.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/UI/ModulePanel/Button_ModuleSlot.h"
#include "game/UI/NodeTree/NodeDescriptionText.h"

struct DataTable_Module;

class UI_Module_Infomation : public HalcyUIBehaviour, public IRefreshable {
 public:
  std::int32_t ModuleGroupId = 0;
  std::int32_t ModuleDataId = 0;
  std::int32_t nextModuleDataId = -1;
  std::int32_t haveId = 0;
  engine::Ref<engine::Text> t_ModuleName, t_ModuleEquipped, t_ModuleLevel, t_Watt_Value, t_AttackType,
      t_ModuleDescription;
  engine::Ref<engine::Image> img_ModuleIcon;
  // Shown in place of an icon whose art is missing.
  std::shared_ptr<const engine::Sprite> fallbackIcon;
  engine::Ref<Button_ModuleSlot> btn_BreakLock, btn_Equip, btn_Upgrade;
  engine::Ref<engine::InputAction> cancelAction, submitAction, navigateAction;
  // Phones: the action rows' height (<= 0: unchanged), their spacing (< 0: unchanged), the
  // buttons' font size (<= 0: unchanged) and the margin kept from the screen (negative: the
  // UI size adapter's fit margin), in unscaled reference units.
  float mobileButtonHeight = 58;
  float mobileButtonSpacing = 10;
  float mobileButtonFontSize = 26;
  float mobileScreenMargin = -1;
  // The layout's padding as first found; every fit starts again from it.
  engine::RectOffset originalRootPadding;
  bool isScreenFitted = false;
  engine::Ref<engine::Canvas> fittedRootCanvas;
  engine::Vector2 fittedParentPosition;
  float fittedPreferredHeight = 0;
  engine::Color color_upgrade_button_CanPricing = engine::Color::white;
  engine::Color color_upgrade_button_CannotPricing = engine::Color::white;
  engine::Color color_upgrade_button_Complete = engine::Color::white;
  int buttonIndex = -1;

  void SetData(std::int32_t groupId, std::int32_t dataId, std::int32_t havedId);
  void InitModuleData();
  void SetDescription();
  static std::string ProcessTemplateText(const std::string& templateText, const DataTable_Module& row);
  static NodeValueMap CreateModuleDataValueMap(const DataTable_Module& row);
  static std::string ParseSpecialDescription(const std::string& text);
  void Refresh() override;
  bool IsEnoughCurrency() const;
  // The upgrade button's click: pays and raises the level, or does nothing.
  bool TryUpgrade();

  void SetUpgradeAction(std::function<void(UI_Module_Infomation&)> a) { onUpgradeAction = std::move(a); }
  void SetBreakLockAction(std::function<void(bool)> a) { onBreakLockAction = std::move(a); }
  void SetEquipClikAction(std::function<void(UI_Module_Infomation&, bool)> a) { setEquipClikAction = std::move(a); }
  void SetCancelAction(std::function<void()> a) { onCancelAction = std::move(a); }
  void SetButtonIndex(int index);
  void SetButtonRowsActive(bool show);
  void SetButtonsActive(bool show);

  // Phones: shifts the popup by its layout's padding until its content lies inside the safe
  // area less the margin (the top and left edges win when it is too large).
  void FitIntoScreenOnMobile();
  // The shift, in root-canvas units, that moves bounds into area (the left and top edges win).
  static engine::Vector2 ScreenShift(const engine::Rect& bounds, const engine::Rect& area);
  // The fit area: area less the margin on every side, unless that leaves it no room.
  static engine::Rect ShrinkByMargin(const engine::Rect& area, float margin);
  // A shift in the popup's units as whole padding steps, away from zero.
  static int PaddingStep(float v);
  static void ResetStatics();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnLateUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnOnEnable() override;
  void OnOnDisable() override;
  void OnOnDestroy() override;

 private:
  Button_ModuleSlot* ButtonAt(int index) const;
  void ApplyMobileButtonLayout();
  // Whether the preferred height or the parent's place moved since the last fit.
  bool NeedsRefit() const;
  engine::RectTransform& LayoutRoot();

  inline static bool s_isButtonWarned = false;
  inline static bool s_isFitWarned = false;
  // Once per process: a popup larger than the screen is a template problem, not a launch's.
  inline static bool isOversizeWarned = false;
  bool hasOriginalPadding = false;

  std::function<void()> onCancelAction;
  std::function<void(UI_Module_Infomation&)> onUpgradeAction;
  std::function<void(bool)> onBreakLockAction;
  std::function<void(UI_Module_Infomation&, bool)> setEquipClikAction;
  bool ownsInput = false;
  int framesSinceStart = 0;
};
