/*
 * Names each data table once in a macro list, so code that needs a line per table expands the list
 * with its own X. DataTableLoader.cpp turns HALCY_DATA_TABLES into its accessors, its
 * load-everything pass and its reload by file name. The second list drives the per-row-type
 * definitions and leaves out Node_Prev, whose row type is Node's, since defining those twice would
 * clash. ForEachDataTable offers the same walk to a generic callable. A new table with its own row
 * type needs an entry in both lists with the same grouped flag, an accessor and a member in
 * DataTableLoader, and a new DataTableCount.
 */
#pragma once
// The 22 tables in loader order: property name, row type, file name and shape. The loader,
// the table compiler and the table tool all walk this one list.
#include <string_view>

#include "game/DataTable/Rows/DataTable_Achievement.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/DataTable/Rows/DataTable_Enemy.h"
#include "game/DataTable/Rows/DataTable_EnemyGroup.h"
#include "game/DataTable/Rows/DataTable_EnemyUpgrade.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/DataTable/Rows/DataTable_Mode_Benchmark.h"
#include "game/DataTable/Rows/DataTable_Mode_Benchmark_ModuleGroup.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/DataTable/Rows/DataTable_Mode_Infinity.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Module_Share_Correction.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_PSE_Option.h"
#include "game/DataTable/Rows/DataTable_Resource_Packing.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/DataTable/Rows/DataTable_Text.h"
#include "game/DataTable/Rows/DataTable_Tutorial.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"

// X(property, file name, grouped); the row type is DataTable_<property>.
#define HALCY_DATA_TABLES(X)                                              \
  X(Achievement, "achievement.bytes", false)                              \
  X(Currency, "currency.bytes", false)                                    \
  X(Enemy, "enemy.bytes", true)                                           \
  X(EnemyGroup, "enemygroup.bytes", true)                                 \
  X(EnemyUpgrade, "enemyupgrade.bytes", false)                            \
  X(Global, "global.bytes", false)                                        \
  X(Mode_Benchmark, "mode_benchmark.bytes", false)                        \
  X(Mode_Benchmark_ModuleGroup, "mode_benchmark_modulegroup.bytes", true) \
  X(Mode_ExtraStage, "mode_extrastage.bytes", true)                       \
  X(Mode_Infinity, "mode_infinity.bytes", false)                          \
  X(Mode_Overclock, "mode_overclock.bytes", true)                         \
  X(Mode_Sector, "mode_sector.bytes", false)                              \
  X(Module, "module.bytes", true)                                         \
  X(Module_Share_Correction, "module_share_correction.bytes", false)      \
  X(Node, "node.bytes", true)                                             \
  X(Node_Prev, "node_prev.bytes", true)                                   \
  X(PSE_Option, "pse_option.bytes", false)                                \
  X(Resource_Packing, "resource_packing.bytes", false)                    \
  X(Stat, "stat.bytes", false)                                            \
  X(Text, "text.bytes", false)                                            \
  X(Tutorial, "tutorial.bytes", true)                                     \
  X(Weapon, "weapon.bytes", false)

// X(row, grouped) once per row type, in loader order (Node_Prev reads Node's rows). Each row
// type's formatters, decoder and loader are compiled once: DataTableRowFormatters.cpp,
// DataTableRowDecoders.cpp, DataTableRowLoaders.cpp, TableRowJsonRead.cpp and TableRowJsonWrite.cpp.
#define HALCY_DATA_TABLE_ROW_TYPES(X) \
  X(Achievement, false)               \
  X(Currency, false)                  \
  X(Enemy, true)                      \
  X(EnemyGroup, true)                 \
  X(EnemyUpgrade, false)              \
  X(Global, false)                    \
  X(Mode_Benchmark, false)            \
  X(Mode_Benchmark_ModuleGroup, true) \
  X(Mode_ExtraStage, true)            \
  X(Mode_Infinity, false)             \
  X(Mode_Overclock, true)             \
  X(Mode_Sector, false)               \
  X(Module, true)                     \
  X(Module_Share_Correction, false)   \
  X(Node, true)                       \
  X(PSE_Option, false)                \
  X(Resource_Packing, false)          \
  X(Stat, false)                      \
  X(Text, false)                      \
  X(Tutorial, true)                   \
  X(Weapon, false)

// Written by hand, so keep it equal to the number of entries in HALCY_DATA_TABLES. The row type
// list is one shorter, 21, because Node and Node_Prev share a row type.
inline constexpr int DataTableCount = 22;

// What a generic walk over the tables sees of one table.
template <typename RowType>
struct DataTableDescriptor {
  using Row = RowType;
  // Views a string literal made from the macro argument, so it stays valid after the walk has
  // ended.
  std::string_view property;
  // The bare name without a folder: DataTableLoader::AddressOf puts the folder in front, and
  // LoadAllData compares against this exact text.
  std::string_view fileName;
  // Tells GroupedTable from KeyedTable at run time only; a visitor cannot use its parameter's flag
  // as the template argument of DataTableOf.
  bool grouped;
};

// Calls fn(DataTableDescriptor<Row>{...}) for each table in loader order.
template <typename Fn>
void ForEachDataTable(Fn&& fn) {
// X(Node_Prev, "node_prev.bytes", true) becomes a descriptor holding "Node_Prev",
// "node_prev.bytes" and true. Its Row is the same type as Node's, so a visitor must tell these two
// apart by property or file name.
#define HALCY_DATA_TABLE_VISIT(Property, File, Grouped) \
  fn(DataTableDescriptor<DataTable_##Property>{#Property, File, Grouped});
  // One fn object gets all the calls, so it can gather state across tables, but it must accept a
  // different descriptor type for each row type. An exception from it ends the walk.
  HALCY_DATA_TABLES(HALCY_DATA_TABLE_VISIT)
#undef HALCY_DATA_TABLE_VISIT
}
