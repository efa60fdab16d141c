/*
 * Guards the column layout of the table rows: how many columns there are, the wire kind of each
 * and a few of the names. A default-constructed row is encoded, read back as an array and turned
 * into one letter per element, so an added or retyped column changes the string. ForEachDataTable
 * drives the walk, and each descriptor's property is the key into the expected values.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/DataTable/DataTableList.h"
#include "game/DataTable/Format/DecodedMessage.h"
#include "game/DataTable/Format/RecordCodec.h"

namespace {

// The wire kind of each element of a default row: i integer, f float 32, B big number,
// s nil text, b boolean.
template <typename Row>
std::string WireKinds() {
  // A default row is enough because kinds do not depend on non-zero values: 0 is still an integer,
  // 0.0f a float 32, a zero big number an array and missing text nil.
  const auto bytes = EncodeRecord(Row{});
  const DecodedMessage message(bytes);
  std::string kinds;
  for (std::size_t i = 0; i < message.Root().ArraySize(); ++i) {
    switch (message.Root().ArrayAt(i).Kind()) {
      case RecordValueKind::PositiveInteger: kinds += 'i'; break;
      case RecordValueKind::Float32: kinds += 'f'; break;
      case RecordValueKind::Array: kinds += 'B'; break;
      case RecordValueKind::Nil: kinds += 's'; break;
      case RecordValueKind::Boolean: kinds += 'b'; break;
      // The placeholder keeps one letter per column, so the length still equals the column count
      // when a kind is unexpected.
      default: kinds += '?';
    }
  }
  return kinds;
}

TEST(TableRows, EveryTableHasItsColumnCount) {
  const std::map<std::string_view, std::size_t> counts = {
      {"Achievement", 10},
      {"Currency", 8},
      {"Enemy", 19},
      {"EnemyGroup", 5},
      {"EnemyUpgrade", 6},
      {"Global", 6},
      {"Mode_Benchmark", 16},
      {"Mode_Benchmark_ModuleGroup", 5},
      {"Mode_ExtraStage", 41},
      {"Mode_Infinity", 22},
      {"Mode_Overclock", 28},
      {"Mode_Sector", 20},
      {"Module", 22},
      {"Module_Share_Correction", 8},
      {"Node", 12},
      {"Node_Prev", 12},
      {"PSE_Option", 8},
      {"Resource_Packing", 4},
      {"Stat", 11},
      {"Text", 9},
      {"Tutorial", 13},
      {"Weapon", 30},
  };
  int tables = 0;
  ForEachDataTable([&](auto descriptor) {
    using Row = typename decltype(descriptor)::Row;
    ++tables;
    // at() throws for a table without an entry, so a table added to the list needs a count here
    // too.
    EXPECT_EQ(RecordFieldCount<Row>, counts.at(descriptor.property)) << descriptor.property;
    // Compares the elements actually written with the same count, besides the number of fields
    // declared.
    EXPECT_EQ(WireKinds<Row>().size(), counts.at(descriptor.property)) << descriptor.property;
  });
  // Covers the opposite case: a table dropped from the list would leave its map entry unused, and
  // the checks above would not notice.
  EXPECT_EQ(tables, 22);
}

TEST(TableRows, WireTypesFollowTheColumnsNotTheirNames) {
  // corrupt_rate, spawn_max and Enm_DEF are float 32 among big-number neighbours.
  EXPECT_EQ(WireKinds<DataTable_Mode_Infinity>(), "iiffiBffffBBBBfBBBBBfB");
  // The split shows four repeats of the same five columns: 17 + 4 x 5 + 4 = 41.
  EXPECT_EQ(WireKinds<DataTable_Mode_ExtraStage>(),
            "iiiifssfiiiBBBfii"
            "BifBB"
            "BifBB"
            "BifBB"
            "BifBB"
            "siis");
  EXPECT_EQ(WireKinds<DataTable_Stat>(), "iisiibBBiss");
  // The irregular spellings are the column names the sources use.
  EXPECT_EQ(std::get<5>(DataTable_Currency::RecordFields()).name, "Template_resource");
  // The index is a zero-based wire position, so 7 is the eighth column.
  EXPECT_EQ(std::get<7>(DataTable_Tutorial::RecordFields()).name, "templates");
  EXPECT_EQ(std::get<20>(DataTable_Module::RecordFields()).name, "UpgradeCurrenyType");
  EXPECT_EQ(std::get<5>(DataTable_Mode_Overclock::RecordFields()).name, "deacription");
}

TEST(TableRows, EveryColumnHasTheWireKindOfItsTable) {
  // One letter per column in wire order (enumerations and text ids are integers).
  const std::map<std::string_view, std::string_view> kinds = {
      {"Achievement", "iiisssiiss"},
      {"Currency", "iiiiisss"},
      {"Enemy", "iiiiisiifsBBBBBBBBB"},
      {"EnemyGroup", "iiiii"},
      {"EnemyUpgrade", "iiifff"},
      {"Global", "ifffsf"},
      {"Mode_Benchmark", "iiiiBBfffffffffi"},
      {"Mode_Benchmark_ModuleGroup", "iiiii"},
      {"Mode_ExtraStage", "iiiifssfiiiBBBfiiBifBBBifBBBifBBBifBBsiis"},
      {"Mode_Infinity", "iiffiBffffBBBBfBBBBBfB"},
      {"Mode_Overclock", "iiiiiisifiifiiBBBfffiBiBiBiB"},
      {"Mode_Sector", "iiiiBBBBBfBfBifBBiii"},
      {"Module", "iiiiisifBBBsiBiBiBiiii"},
      {"Module_Share_Correction", "iiiiiiii"},
      {"Node", "iiiiiififiis"},
      {"Node_Prev", "iiiiiififiis"},
      {"PSE_Option", "iisssfff"},
      {"Resource_Packing", "iiii"},
      {"Stat", "iisiibBBiss"},
      {"Text", "iiissssss"},
      {"Tutorial", "iiiiiffsiifff"},
      {"Weapon", "iiiiisBBBssiBBBBBBiBiBiBiBiBiB"},
  };
  ForEachDataTable([&](auto descriptor) {
    using Row = typename decltype(descriptor)::Row;
    EXPECT_EQ(WireKinds<Row>(), kinds.at(descriptor.property)) << descriptor.property;
  });
  // Same-kind neighbours that two tables order differently.
  EXPECT_EQ(std::get<10>(DataTable_Enemy::RecordFields()).name, "Enm_DMG_Multiply");
  // Enemy puts damage before health and EnemyUpgrade the reverse. Both columns have the same kind
  // within each table, so swapping them would leave the kind string unchanged, and only the names
  // can show it.
  EXPECT_EQ(std::get<11>(DataTable_Enemy::RecordFields()).name, "Enm_HP_Multiply");
  EXPECT_EQ(std::get<3>(DataTable_EnemyUpgrade::RecordFields()).name, "Enm_HP_Multiply");
  EXPECT_EQ(std::get<4>(DataTable_EnemyUpgrade::RecordFields()).name, "Enm_DMG_Multiply");
}

}  // namespace
