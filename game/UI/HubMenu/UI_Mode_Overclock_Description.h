#pragma once
// One overclock card: the group's name and description, how far it is cleared (level in the
// pending or in-progress colour, or the cleared text), and up to four reward stats before
// and after the offered level. A click hands the card to the picker.
//
//   card->InitData(groupId);
//   card->SetOnClickAction([](UI_Mode_Overclock_Description& c) { /* choose it */ });
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

struct DataTable_Mode_Overclock;

class UI_Mode_Overclock_Description : public HalcyUIBehaviour {
 public:
  struct CType_Stat {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Text> t_title;
    engine::Ref<engine::Text> t_beforeValue;
    engine::Ref<engine::GameObject> obj_Arrow;
    engine::Ref<engine::Text> t_afterValue;
  };

  engine::Ref<engine::Text> t_Title;
  engine::Ref<engine::Text> t_ClearStatus;
  engine::Ref<engine::Text> t_ClearLevel;
  engine::Ref<engine::Text> t_Description;
  engine::Ref<engine::Image> img_Outer;
  engine::Color color_Pending;
  engine::Color color_InProgress;
  engine::Color color_Clear;
  std::array<CType_Stat, 4> stats;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> obj_Selected;
  std::shared_ptr<const DataTable_Mode_Overclock> modeData;
  bool IsClear = false;
  bool isLastData = false;
  std::function<void(UI_Mode_Overclock_Description&)> onClickAction;

  // 0 before InitData found a row.
  int ModeId() const;
  int GroupId() const;

  void InitData(int groupId);
  void SetSelected(bool selected);
  void SetOnClickAction(std::function<void(UI_Mode_Overclock_Description&)> action) {
    onClickAction = std::move(action);
  }

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}

 private:
  bool bound_ = false;
};
