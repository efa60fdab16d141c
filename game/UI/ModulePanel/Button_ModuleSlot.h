#pragma once
// The two-faced action button of the module information popup: as the upgrade button it shows
// the next level's price and currency, or the completion text at the last level; as the equip
// (or break-lock) button it shows one of two faces.
//
//   btn_Upgrade->Init(groupId, currentId, nextId);   // nextId -1 at the last level
//   btn_Equip->Init(isEquipped);
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_ColorTint.h"

class Button_ModuleSlot : public ButtonBaseBehaviour {
 public:
  struct CType_Equip {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::GameObject> obj_equip;
    engine::Ref<engine::GameObject> obj_unequip;
    void RefreshUI(bool equipped) const;
  };
  struct CType_Upgrade {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::GameObject> obj_price;
    engine::Ref<engine::GameObject> obj_complete;
    engine::Ref<engine::Text> t_title;
    engine::Ref<engine::Text> t_price;
    engine::Ref<engine::Image> img_currency;
    engine::Ref<engine::Text> t_currencyType;
    engine::Ref<engine::Text> t_complete;
    void RefreshUI(std::int32_t groupId, std::int32_t currentId, std::int32_t nextId) const;
  };

  engine::Ref<engine::Image> img_background;
  engine::Ref<UIButtonTransition_ColorTint> btn_transition;
  CType_Equip equip;
  CType_Upgrade upgrade;

  void Init(std::int32_t groupId, std::int32_t currentId, std::int32_t nextId);
  void Init(bool equipped) { equip.RefreshUI(equipped); }
  void SetBackgroundColor(engine::Color color);

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
