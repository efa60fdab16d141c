#pragma once
// The sector picker: the cleared sectors and the next one, browsed with the arrows, each
// shown with its stage number, Bit reward and corruption (or its cleared mark). Deploy writes
// the sector into the scene parameters and changes to the sector stage through the loading
// transition. The arrow choice is remembered for the whole process.
//
//   auto* picker =
//   PopupManager::instance()->InstantiatePopup<UI_ModeSelect_Level>(UI_ModeSelect_Level::kAddress);
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/UI/Options/UI_Button_Direction.h"

class UI_ModeSelect_Level : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kSectorSelectPopup;
  static constexpr const char* kSectorScene = Addresses::kSectorScene;

  struct Type_Sector {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Text> t_tabTitle;
    engine::Ref<engine::Text> t_Description;
    engine::Ref<engine::Text> t_Level;
    engine::Ref<engine::GameObject> obj_Corruption;
    engine::Ref<engine::Text> t_reward_Value;
    engine::Ref<engine::Text> t_Corruption_Title;
    engine::Ref<engine::Text> t_Corruption_Value;
    engine::Ref<engine::GameObject> obj_Cleared;
    engine::Ref<UI_Button_Direction> btn_Left;
    engine::Ref<UI_Button_Direction> btn_Right;
    engine::Ref<engine::Button> btn_Deploy;
  };

  Type_Sector tab_Sector;
  std::vector<std::int32_t> selectableSectorList;
  int currentSectorIndex = 0;
  int maxSectorIndex = 0;
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::InputAction> arrowAction;
  engine::Ref<engine::InputAction> confirmAction;
  // The list index last chosen with the arrows, for the whole process.
  static int lastSelectedSectorIndex;

  void RefreshSectorLevel();
  void RefreshSectorLevelUI();
  void OnClickLeft();
  void OnClickRight();
  void OnClickDeploy();
  // The id shown now, 0 when the list is empty.
  std::int32_t CurrentSectorId() const;

 protected:
  void OnStart() override;
  void OnOnEnable() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;

 private:
  void InputGamePad();
  static engine::Task<> EnterSectorScene(std::int32_t sectorId, int listCount);
  bool started_ = false;
};
