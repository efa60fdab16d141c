// The module rules on a save of their own with the shipped module table: breaking removes
// before it credits, an upgrade spends only on an existing module it can pay for, and the
// budget, sort and filter rules.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"
#include "game/UI/ModulePanel/ModuleRules.h"
#include "tests/savedata/SaveTestSupport.h"

namespace {

class ModuleRulesTest : public SaveFixture {
 protected:
  void SetUp() override { save = Started(); }
  std::int32_t Add(std::int32_t group, std::int32_t level) {
    return save->AddModuleWithHavedId(level, group).second;
  }
  double Balance(CurrencyType type) const { return save->GetCurrency(type).ToDouble(); }
  std::unique_ptr<SaveDataManager> save;
};

TEST_F(ModuleRulesTest, BreakingRemovesEachModuleAndCreditsItsOwnRefundOnce) {
  const std::int32_t a = Add(150, 10);  // 5 Script
  const std::int32_t b = Add(150, 20);  // 12 Script
  const std::int32_t kept = Add(160, 10);
  // The second mention of a and an id the save never had pay nothing.
  EXPECT_EQ(BreakModules(*save, {a, b, a, 987654}), 2);
  EXPECT_EQ(Balance(CurrencyType::Script), 17.0);
  EXPECT_EQ(save->GetModule(a), nullptr);
  EXPECT_EQ(save->GetModule(b), nullptr);
  EXPECT_NE(save->GetModule(kept), nullptr);
  // Written through: a fresh load sees the same.
  auto reloaded = Started();
  EXPECT_EQ(reloaded->GetCurrency(CurrencyType::Script).ToDouble(), 17.0);
  EXPECT_EQ(reloaded->Module().size(), 1u);
}

TEST_F(ModuleRulesTest, AnUpgradeSpendsOnlyOnAnExistingModuleItCanPayFor) {
  const DataTable_Module* next = FindModuleRow(150, 20);  // 20 Script
  ASSERT_NE(next, nullptr);
  const std::int32_t id = Add(150, 10);
  // A save without a Script balance at all reads it as 0: refused, and none appears.
  save->Currency().erase(static_cast<int>(CurrencyType::Script));
  EXPECT_FALSE(BuyModuleLevel(*save, id, *next));
  EXPECT_EQ(save->Currency().TryGet(static_cast<int>(CurrencyType::Script)), nullptr);
  save->AddCurrency(CurrencyType::Script, 20);
  EXPECT_FALSE(BuyModuleLevel(*save, 987654, *next)) << "a missing module costs nothing";
  EXPECT_EQ(Balance(CurrencyType::Script), 20.0);
  EXPECT_TRUE(BuyModuleLevel(*save, id, *next)) << "exactly the price";
  EXPECT_EQ(Balance(CurrencyType::Script), 0.0);
  EXPECT_EQ(save->GetModule(id)->dataId, 20);
}

TEST(ModuleBudget, HalvesRoundToEvenAndTheBudgetItselfIsAllowed) {
  EXPECT_EQ(RoundHalfEven(2.5f), 2);
  EXPECT_EQ(RoundHalfEven(1.5f), 2);
  EXPECT_EQ(RoundHalfEven(3.5f), 4);
  struct Case {
    int budget, page, added, replaced;
    bool over;
  } const cases[] = {{10, 5, 5, 0, false}, {10, 5, 6, 0, true}, {10, 10, 5, 5, false}, {10, 10, 6, 5, true}};
  for (const auto& c : cases)
    EXPECT_EQ(IsOverWatt(c.budget, c.page, c.added, c.replaced), c.over)
        << c.budget << " " << c.page << " " << c.added << " " << c.replaced;
}

Save_Module M(int id, int group, int level, int day) {
  Save_Module m;
  m.havedId = id;
  m.groupId = group;
  m.dataId = level;
  m.acquiredTime = engine::DateTime(2026, 1, day);
  return m;
}

TEST(ModuleSort, EachTypeOrdersByItsThreeKeysAndKeepsFullTiesInPlace) {
  // 1 and 2 tie completely; 3 is older; 4 has a lower group; 5 a higher level.
  const std::vector<Save_Module> modules = {M(1, 200, 10, 5), M(2, 200, 10, 5), M(3, 200, 10, 2),
                                            M(4, 150, 10, 5), M(5, 300, 20, 9)};
  const auto order = [&](Enum_ModuleSortType type) {
    std::vector<const Save_Module*> items;
    items.reserve(modules.size());
    for (const auto& m : modules) items.push_back(&m);
    StableSortModules(items, type, [](const Save_Module* m) { return m; });
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const auto* m : items) ids.push_back(m->havedId);
    return ids;
  };
  EXPECT_EQ(order(Enum_ModuleSortType::Level), (std::vector<int>{5, 3, 4, 1, 2}));
  EXPECT_EQ(order(Enum_ModuleSortType::AcquiredTime), (std::vector<int>{3, 4, 1, 2, 5}));
  EXPECT_EQ(order(Enum_ModuleSortType::GroupId), (std::vector<int>{4, 3, 1, 2, 5}));
  EXPECT_EQ(order(static_cast<Enum_ModuleSortType>(7)), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ModuleFilter, EachTypeTakesItsAttackTypeAndNoneOnlyUnderAll) {
  const AttackType kinds[] = {AttackType::None, AttackType::Common, AttackType::Projectile, AttackType::Explosion,
                              AttackType::Corrosion, AttackType::Electric};
  for (int f = 0; f <= 5; ++f)
    for (int k = 0; k <= 5; ++k)
      EXPECT_EQ(FilterAccepts(static_cast<Enum_ModuleFilterType>(f), kinds[k]), f == 0 || f == k) << f << " " << k;
}

}  // namespace
