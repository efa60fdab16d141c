/*
 * Switches weapons in the save and keeps a running count beside the saved enabling order.
 * InitCurrentActiveWeaponCount must run before the first click. WeaponButtonClick and
 * ReleaseLastWeaponEquipIndex call each other: making room means clicking the latest weapon off.
 */
#include "game/UI/NodeTree/WeaponBranchState.h"

#include "game/SaveData/SaveDataManager.h"

WeaponBranchState::WeaponBranchState(SaveDataManager& save, std::array<std::int32_t, WeaponCount> groups,
                                     Limit limit)
    : save_(save), groups_(groups), limit_(std::move(limit)) {}

int WeaponBranchState::GetWeaponActiveMaxCount() {
  weaponActiveMaxCount_ = limit_ ? limit_() : 0;
  return weaponActiveMaxCount_;
}

int WeaponBranchState::IndexOfGroup(std::int32_t groupId) const {
  for (int i = 0; i < WeaponCount; ++i) {
    if (groups_[static_cast<std::size_t>(i)] == groupId) return i + 1;
  }
  return 0;
}

void WeaponBranchState::InitCurrentActiveWeaponCount() {
  currentActiveWeaponCount_ = 0;
  for (std::int32_t group : groups_) {
    if (save_.GetNodeEnabled(group)) ++currentActiveWeaponCount_;
  }
  // Only the lengths are compared. On a rebuild with weapons 1 and 3 enabled, 3 is recorded last
  // and is released first.
  if (save_.GetWeaponEquipIndexCount() == currentActiveWeaponCount_) return;
  save_.ClearWeaponEquipIndex();
  for (int i = 0; i < WeaponCount; ++i) {
    if (save_.GetNodeEnabled(groups_[static_cast<std::size_t>(i)])) save_.SetWeaponEquipIndex(i + 1);
  }
}

void WeaponBranchState::WeaponButtonClick(int index) {
  if (index < 1 || index > WeaponCount) return;
  const std::int32_t group = groups_[static_cast<std::size_t>(index - 1)];
  if (!save_.GetNodeUnlocked(group)) return;
  const bool enable = !save_.GetNodeEnabled(group);
  if (enable) {
    // With limit 2 and weapons 1 then 3 on, a click on 2 finds 2 < 3 and releases 3. The count
    // drops to 1, then rises to 2.
    if (GetWeaponActiveMaxCount() < currentActiveWeaponCount_ + 1) ReleaseLastWeaponEquipIndex();
    ++currentActiveWeaponCount_;
    save_.SetWeaponEquipIndex(index);
  } else {
    --currentActiveWeaponCount_;
    save_.RemoveWeaponEquipIndex(index);
  }
  save_.SetNodeEnabled(group, enable);
  if (changed_) changed_(index, enable);
}

void WeaponBranchState::ReleaseLastWeaponEquipIndex() {
  const int last = save_.GetLastWeaponEquipIndex();
  if (last <= 0 || currentActiveWeaponCount_ < GetWeaponActiveMaxCount()) return;
  if (last <= WeaponCount) WeaponButtonClick(last);
}

void WeaponBranchState::RefreshActiveWeaponCountReduce() {
  // The pass bound ends the loop when a release cannot lower the count, as with no recorded order.
  for (int pass = 0; pass < 101 && currentActiveWeaponCount_ > GetWeaponActiveMaxCount(); ++pass) {
    ReleaseLastWeaponEquipIndex();
  }
}
