#pragma once
// UI_Tutorial_Frame: the paged tutorial popup of the node scene. It shows one page object per
// row of the tutorial group (each row's page template, in page order), arrows between the
// pages, the page counter, and once the last page has been seen the proceed button, which
// records the tutorial as completed and closes the popup (code 654). Pointer and touch use
// the buttons; keys and the gamepad page with left/right and proceed with confirm.
//
//   auto* frame = PopupManager::instance()->InstantiatePopup<UI_Tutorial_Frame>(Addresses::kTutorialFrame);
//   frame->InitData(30);
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/UI/Options/UI_Button_Direction.h"

class UI_Tutorial_Frame : public PopupBaseBehaviour {
 public:
  static constexpr float kNavigateThreshold = 0.1f;

  engine::Ref<engine::RectTransform> rect_Content;
  engine::Ref<UI_Button_Direction> btn_Direction_Left;
  engine::Ref<UI_Button_Direction> btn_Direction_Right;
  std::vector<engine::Ref<engine::GameObject>> list_Page;
  int currentPageIndex = 0;
  engine::Ref<SimpleButton> btn_Proceed;
  engine::Ref<engine::Text> t_page_current;
  engine::Ref<engine::Text> t_page_max;
  std::int32_t groupId = 0;
  // Set once the last page has been shown; it stays set when paging back.
  bool isLastPageView = false;
  engine::Ref<engine::InputAction> submitAction;
  engine::Ref<engine::InputAction> navigateAction;
  // The input owner that was active when the frame opened; it gets the input back on close.
  engine::Ref<engine::Component> currentActiveScript;

  // Builds the group's pages under rect_Content and shows the first.
  void InitData(std::int32_t tutorialGroupId);
  void RefreshUI();
  // One page back (-1) or on (+1), within the pages.
  void MovePage(int step);
  // Records the tutorial as completed and closes the frame.
  void Proceed();
  int PageCount() const { return static_cast<int>(list_Page.size()); }

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;
};
