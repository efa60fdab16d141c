#pragma once
// The weapon branch's rules without its widgets: which of the four weapon toggle nodes are
// enabled, the limit from the player's use_weapon_count, and the saved order in which
// weapons were enabled, so that enabling one too many first switches off the most recent.
//
//   WeaponBranchState branch(save, {2000, 2010, 2020, 2030}, [] { return limitFromStats(); });
//   branch.InitCurrentActiveWeaponCount();
//   branch.WeaponButtonClick(2);   // index 1 to 4
#include <array>
#include <cstdint>
#include <functional>

class SaveDataManager;

class WeaponBranchState {
 public:
  static constexpr int WeaponCount = 4;
  using Limit = std::function<int()>;
  // Called after a weapon's state changed (index, now enabled): buttons and lines follow.
  using Changed = std::function<void(int, bool)>;

  WeaponBranchState(SaveDataManager& save, std::array<std::int32_t, WeaponCount> groups, Limit limit);

  void SetChanged(Changed changed) { changed_ = std::move(changed); }
  int GetWeaponActiveMaxCount();
  // Counts the enabled weapons; a saved order whose length disagrees is rebuilt in index order.
  void InitCurrentActiveWeaponCount();
  // Switches weapon `index` (1 to 4); a locked weapon (nothing bought) does nothing.
  void WeaponButtonClick(int index);
  void ReleaseLastWeaponEquipIndex();
  // After the limit fell: switches off the most recently enabled weapons until it holds.
  void RefreshActiveWeaponCountReduce();

  int CurrentActiveWeaponCount() const { return currentActiveWeaponCount_; }
  // The weapon index whose toggle node is `groupId`, or 0.
  int IndexOfGroup(std::int32_t groupId) const;

 private:
  SaveDataManager& save_;
  std::array<std::int32_t, WeaponCount> groups_;
  Limit limit_;
  Changed changed_;
  int currentActiveWeaponCount_ = 0;
  int weaponActiveMaxCount_ = 0;
};
