// The weapon branch: the limit switches off the most recently enabled weapon, and the
// saved order follows every switch.
#include <gtest/gtest.h>

#include "game/SaveData/Records/Save_WeaponEquipIndex.h"
#include "game/SaveData/SaveGroup.h"
#include "game/UI/NodeTree/WeaponBranchState.h"
#include "tests/savedata/SaveTestSupport.h"

namespace {

constexpr std::array<std::int32_t, 4> kGroups{2000, 2010, 2020, 2030};

class WeaponBranchTest : public SaveFixture {
 protected:
  void SetUp() override {
    save = Started();
    for (std::int32_t g : kGroups) save->SetNodeData(g, g * 100 + 1);  // every weapon bought
  }
  std::vector<int> Order() {
    std::vector<int> order;
    for (const auto v : save->WeaponEquipIndex().WeaponEquipIndex) order.push_back(v);
    return order;
  }
  std::unique_ptr<SaveDataManager> save;
  int limit = 1;
};

TEST_F(WeaponBranchTest, EnablingPastTheLimitReleasesTheMostRecent) {
  WeaponBranchState branch(*save, kGroups, [this] { return limit; });
  std::vector<std::pair<int, bool>> changes;
  branch.SetChanged([&](int i, bool on) { changes.emplace_back(i, on); });
  branch.InitCurrentActiveWeaponCount();
  branch.WeaponButtonClick(1);
  branch.WeaponButtonClick(2);
  EXPECT_FALSE(save->GetNodeEnabled(2000));
  EXPECT_TRUE(save->GetNodeEnabled(2010));
  EXPECT_EQ(Order(), std::vector<int>{2});
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {2, true}}));

  limit = 2;
  branch.WeaponButtonClick(3);
  branch.WeaponButtonClick(4);  // 3 was the most recent
  EXPECT_EQ(Order(), (std::vector<int>{2, 4}));
  EXPECT_FALSE(save->GetNodeEnabled(2020));
  branch.WeaponButtonClick(2);  // switching the active one off
  EXPECT_EQ(Order(), std::vector<int>{4});
  EXPECT_EQ(branch.CurrentActiveWeaponCount(), 1);

  // The order is stored: a later run reads the same.
  EXPECT_EQ(Started()->GetLastWeaponEquipIndex(), 4);
}

TEST_F(WeaponBranchTest, LockedWeaponsRepairAndReduction) {
  save->Node().erase(2030);
  save->SaveNodeData();
  limit = 3;
  WeaponBranchState branch(*save, kGroups, [this] { return limit; });
  branch.InitCurrentActiveWeaponCount();
  branch.WeaponButtonClick(4);  // nothing bought: nothing happens
  EXPECT_EQ(branch.CurrentActiveWeaponCount(), 0);
  EXPECT_TRUE(Order().empty());

  branch.WeaponButtonClick(3);
  branch.WeaponButtonClick(1);
  branch.WeaponButtonClick(2);
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2}));
  limit = 1;
  branch.RefreshActiveWeaponCountReduce();
  EXPECT_EQ(Order(), std::vector<int>{3});
  EXPECT_TRUE(save->GetNodeEnabled(2020));
  EXPECT_FALSE(save->GetNodeEnabled(2000));

  // A saved order that disagrees with the flags is rebuilt in index order.
  save->SetNodeEnabled(2000, true);
  WeaponBranchState again(*save, kGroups, [this] { return limit; });
  again.InitCurrentActiveWeaponCount();
  EXPECT_EQ(Order(), (std::vector<int>{1, 3}));
}

}  // namespace
