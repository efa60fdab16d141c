/*
 * Holds the enumerations to fixed numbers and exact names, because encoded tables carry the
 * numbers. It walks the TextEnum members to show that value follows position, then looks names up
 * in both directions.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/DataTable/Enum/AttackType.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/TextEnum.h"

namespace {

TEST(TableEnums, TextIdsRunInStepsOfTenAfterEmpty) {
  const auto members = EnumMembers<TextEnum>::Members();
  ASSERT_EQ(members.size(), 868u);
  EXPECT_EQ(members[0].name, "empty");
  EXPECT_EQ(static_cast<int>(members[0].value), 1);
  std::set<std::string_view> names;
  // Starts at 1 because "empty" has the value 1, outside the pattern; from there index 732 means
  // 7320.
  for (std::size_t i = 1; i < members.size(); ++i) {
    EXPECT_EQ(static_cast<int>(members[i].value), static_cast<int>(10 * i)) << members[i].name;
    names.insert(members[i].name);
  }
  EXPECT_EQ(names.size(), members.size() - 1);  // no name twice
  // Ids that screens ask for by constant, and the checking anchors.
  const std::pair<TextEnum, int> anchors[] = {
      {TextEnum::UI_title_start, 10},           {TextEnum::UI_benchmark_result, 500},
      {TextEnum::UI_dataminig_deposit, 640},    {TextEnum::stat_common_damage_add, 1000},
      {TextEnum::module_mounted, 3580},         {TextEnum::ui_node_enabled, 3630},
      {TextEnum::Rootkit_Description, 4000},    {TextEnum::node_20010, 5000},
      {TextEnum::Mode_Overclock_Cleared, 6020}, {TextEnum::UI_loading, 7000},
      {TextEnum::UI_achievement_toast, 7320},
  };
  // The step check would still pass if two names were swapped, so these pairs tie particular names
  // to their numbers.
  for (const auto& [member, value] : anchors) EXPECT_EQ(static_cast<int>(member), value) << EnumName(member);
}

TEST(TableEnums, NamesLookUpExactlyBothWays) {
  EXPECT_EQ(EnumFromName<TextEnum>("Vaccum"), TextEnum::Vaccum);
  EXPECT_EQ(EnumFromName<TextEnum>("UI_achievement_toast"), TextEnum::UI_achievement_toast);
  EXPECT_EQ(EnumFromName<TextEnum>("ui_achievement_toast"), std::nullopt);  // case-sensitive
  // The lookup knows just the spelling the enumeration declares, and an unknown name gives
  // nullopt, not a default member.
  EXPECT_EQ(EnumFromName<TextEnum>("Vacuum"), std::nullopt);
  EXPECT_EQ(EnumName(TextEnum::Archivement_desc_06), "Archivement_desc_06");
  // A number without a member gives an empty name, while Unknown is a real member with the value
  // 60.
  EXPECT_EQ(EnumName(static_cast<TextEnum>(0)), "");  // zero names no text
  EXPECT_EQ(EnumName(CurrencyType::Unknown), "Unknown");
  EXPECT_EQ(EnumFromName<AttackType>("Electric"), AttackType::Electric);
  EXPECT_EQ(static_cast<int>(CurrencyType::Unknown), 60);
}

}  // namespace
