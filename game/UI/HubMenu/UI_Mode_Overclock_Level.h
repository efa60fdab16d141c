#pragma once
// The overclock picker: one card per overclock group in a horizontal scroll view. A chosen
// card is framed and smoothly scrolled to the middle; Deploy writes the group and level into
// the scene parameters and changes to the overclock stage. A fully cleared group cannot be
// deployed.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputAction.h"
#include "engine/ui/ScrollRect.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/UI/HubMenu/UI_Mode_Overclock_Description.h"

class UI_Mode_Overclock_Level : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kOverclockSelectPopup;
  static constexpr const char* kCardAddress = Addresses::kOverclockDescriptionCard;
  static constexpr const char* kOverclockScene = Addresses::kOverclockScene;
  static constexpr float SCROLL_DURATION = 0.25f;

  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<SimpleButton> btn_Deploy;
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::InputAction> navigateAction;
  engine::Ref<engine::InputAction> confirmAction;
  int selectedStageId = 0;
  int selectedGroupId = 0;
  bool isAvailableDeploy = false;
  engine::Ref<UI_Mode_Overclock_Description> lastSelectedStageDescription;
  std::vector<engine::Ref<UI_Mode_Overclock_Description>> stageDescriptionList;
  int currentSelectedIndex = -1;
  float targetScrollPosition = 0;
  float currentScrollVelocity = 0;
  bool isScrolling = false;

  engine::RectTransform* content() const { return scrollView ? scrollView->content() : nullptr; }

  void OnClickStage(UI_Mode_Overclock_Description& card);
  void ScrollToSelectedItem(engine::RectTransform* item);
  void OnClickDeploy();

  // The horizontal normalized position that centres an item in the viewport: itemX is the
  // item's position measured from the content's left edge. None when the viewport is at
  // least as wide as the content (nothing to scroll).
  static std::optional<float> ScrollTarget(float itemX, float itemWidth, float itemPivotX,
                                           float viewportWidth, float contentWidth);

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;

 private:
  void InputGamePad();
  void SelectIndex(int index);
  static engine::Task<> EnterOverclockScene();
};
