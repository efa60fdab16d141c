/*
 * Binds the weapon buttons and their toggle cells to one WeaponBranchState, which holds the
 * switching rules. Start collects the group ids, builds the state and routes both kinds of click
 * into WeaponButtonClick. A change there triggers RefreshAll, and Refresh then reads the unlocked
 * and enabled flags back from the save to recolour the panel.
 */
#include "game/UI/NodeTree/UI_Node_Slot_WeaponBranch.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/NumberFormat.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"

int UI_Node_Slot_WeaponBranch::WeaponLimitFromStats() {
  PlayerStat& stats = *PlayerStat::instance();
  // Brings the stat sheet up to date before it is read. If there is still no sheet, the limit is
  // 0.
  stats.UpdateOutgameStat();
  if (!stats.OutgamePlayerCharacterStat) return 0;
  const double value =
      stats.OutgamePlayerCharacterStat->GetStatValue(static_cast<int>(StatId::use_weapon_count));
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return engine::Mathf::RoundToInt(static_cast<float>(value));
}

void UI_Node_Slot_WeaponBranch::Start() {
  std::array<std::int32_t, WeaponBranchState::WeaponCount> groups{};
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    // A slot without a linked cell gets group 0 but keeps its place, so array positions and weapon
    // indices stay aligned.
    groups[i] = weapons[i].linkNode ? weapons[i].linkNode->NodeGroupId : 0;
  }
  state_ = std::make_unique<WeaponBranchState>(SaveDataManager::instance(), groups, &WeaponLimitFromStats);
  state_->SetChanged([](int, bool) { RefreshManager::instance()->RefreshAll(); });
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    // The state counts weapons from 1, so array slot 0 is weapon 1.
    const int index = static_cast<int>(i) + 1;
    // The toggle cell's own switch clicks go through the branch so the limit always holds.
    if (auto* cell = weapons[i].linkNode.Get())
      cell->linkBranchClick = [this, index] { state_->WeaponButtonClick(index); };
    if (auto* button = weapons[i].button.Get()) {
      button->onClick().AddListener([this, index] { state_->WeaponButtonClick(index); });
    }
  }
  // WeaponButtonClick only steps the count up or down, so the starting count must be taken from
  // the save before the first click.
  state_->InitCurrentActiveWeaponCount();
  RefreshManager::instance()->RegisterRefreshable(gameObject());
  Refresh();
}

void UI_Node_Slot_WeaponBranch::OnDestroy() {
  RefreshManager::instance()->UnregisterRefreshableSpecific(gameObject(), this);
}

void UI_Node_Slot_WeaponBranch::RefreshWeapon(Weapon& weapon) {
  auto* cell = weapon.linkNode.Get();
  if (!cell) return;
  const SaveDataManager& save = SaveDataManager::instance();
  const bool unlocked = save.GetNodeUnlocked(cell->NodeGroupId);
  // An enabled flag counts only on an unlocked node; otherwise the weapon shows as Locked and its
  // line stays unconnected.
  const bool enabled = unlocked && save.GetNodeEnabled(cell->NodeGroupId);
  weapon.state = !unlocked ? Enum_WeaponButtonState::Locked
                           : (enabled ? Enum_WeaponButtonState::Active : Enum_WeaponButtonState::Deactive);
  if (auto* bg = weapon.background.Get()) {
    bg->SetColor(weapon.state == Enum_WeaponButtonState::Active
                     ? color_Active
                     : (weapon.state == Enum_WeaponButtonState::Locked ? color_Locked : color_Deactive));
  }
  if (auto* line = weapon.line.Get()) line->SetNodeLineConnect(enabled);
}

void UI_Node_Slot_WeaponBranch::Refresh() {
  // state_ is empty until Start has built it, and there is nothing to show before that.
  if (!state_) return;
  if (auto* t = t_SelectWeapon.Get()) {
    // The limit is computed anew on each refresh, so a changed stat appears in the text.
    const std::string text = engine::Format(GlobalText::GetGlobal(TextEnum::UI_node_branch_weapon_select),
                                            state_->GetWeaponActiveMaxCount());
    if (t->text() != text) t->SetText(text);
  }
  for (Weapon& w : weapons) RefreshWeapon(w);
}
