// A node's description: the template filled from its row, percent values, unknown names,
// the "@title/description@" parts, and the cell's cache and information panel.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/UI/NodeTree/NodeDescriptionText.h"

namespace {

using engine::LogCapture;
using engine::LogType;

// Texts come from the game's own text table.
class NodeDescriptionTest : public ::testing::Test {
 protected:
  const std::string pierce = GlobalText::GetGlobal(TextEnum::info_pierce);
};

TEST_F(NodeDescriptionTest, TemplateVariablesPercentAndUnknownNames) {
  const NodeValueMap values{{"stat_Value", "0.05"}, {"node_name", "Damage Boost"}, {"node_level", "3"}};
  struct Case {
    const char* templ;
    const char* expected;
  } cases[] = {
      {"+#stat_Value#% per level", "+5% per level"},
      {"#node_name#% at #node_level#", "Damage Boost at 3"},  // a name is not a number: bare
      {"#stat_Value# and #stat_Value#", "0.05 and 0.05"},
      {"<color=#7CFF6B>#node_level#</color>", "<color=#7CFF6B>3</color>"},  // a colour is no name
      {"no variables", "no variables"},
      {"", ""},
      {"#unterminated", "#unterminated"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessTemplateText(c.templ, values), c.expected) << c.templ;

  LogCapture log;
  EXPECT_EQ(ProcessTemplateText("x #missing#% y", values), "x #missing#% y");
  EXPECT_TRUE(log.Contains(LogType::Warning, "Template variable 'missing' not found in node data mapping."));
}

TEST_F(NodeDescriptionTest, RowValuesUseTheGeneralFloatForm) {
  DataTable_Node row;
  row.ID = 1001;
  row.node_level = 2;
  row.stat_ID = 9;
  row.stat_Value = 0.15f;
  row.Currency_Value = 250;
  KeyedTable<DataTable_Stat> stats;
  auto stat = std::make_shared<DataTable_Stat>();
  stat->ID = 9;
  stat->description = TextEnum::info_pierce;
  stats.insert({9, stat});
  const NodeValueMap values = CreateNodeDataValueMap(row, stats);
  EXPECT_EQ(values.at("stat_ID"), pierce);  // the stat's text, not its number
  EXPECT_EQ(ProcessTemplateText("#stat_Value#% / #Currency_Value# / #node_id#", values), "15% / 250 / 1001");
}

TEST_F(NodeDescriptionTest, SpecialPartsShowTheTitleAndListEachPairOnce) {
  const SpecialDescription d = ParseSpecialDescription(
      "Fires. [@info_pierce/info_pierce_description@] [@info_pierce/info_pierce_description@]");
  EXPECT_EQ(d.text, "Fires. [" + pierce + "] [" + pierce + "]");
  ASSERT_EQ(d.keys.size(), 1u);
  EXPECT_EQ(d.keys[0], (std::pair<std::string, std::string>{"info_pierce", "info_pierce_description"}));

  // A part naming no text stays as written with an error; the rest of the text still fills.
  LogCapture log;
  const SpecialDescription bad =
      ParseSpecialDescription("@no_such_text/x@ then @info_pierce/info_pierce_description@");
  EXPECT_EQ(bad.text, "@no_such_text/x@ then " + pierce);
  EXPECT_EQ(bad.keys.size(), 1u);
  EXPECT_TRUE(log.Contains(LogType::Error, "no_such_text"));
  // Not a part: an empty side, or a lone '@'.
  EXPECT_EQ(ParseSpecialDescription("a@/b@ c@d").text, "a@/b@ c@d");
}

}  // namespace
