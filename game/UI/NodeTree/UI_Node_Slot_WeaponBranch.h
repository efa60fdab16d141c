#pragma once
// The weapon branch panel: four weapon buttons bound to the weapon toggle cells. A weapon is
// active while its toggle node is enabled; at most use_weapon_count may be active, and
// enabling one more first switches off the most recently enabled one.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/UI/NodeTree/NodeLineComponent.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"
#include "game/UI/NodeTree/WeaponBranchState.h"

enum class Enum_WeaponButtonState { None = 0, Locked = 1, Deactive = 2, Active = 3 };

class UI_Node_Slot_WeaponBranch : public engine::Behaviour, public IRefreshable {
 public:
  struct Weapon {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
    engine::Ref<NodeLineComponent> line;
    engine::Ref<UI_Node_Slot_Default> linkNode;
    Enum_WeaponButtonState state = Enum_WeaponButtonState::None;
  };
  std::array<Weapon, WeaponBranchState::WeaponCount> weapons;
  engine::Ref<engine::Text> t_SelectWeapon;
  engine::Color color_Locked = engine::Color::white, color_Deactive = engine::Color::white,
                color_Active = engine::Color::white;

  void Refresh() override;
  WeaponBranchState* State() { return state_.get(); }
  // The limit from the out-of-stage stat sheet (use_weapon_count, halves to even).
  static int WeaponLimitFromStats();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshWeapon(Weapon& weapon);
  std::unique_ptr<WeaponBranchState> state_;
};
