#pragma once
// DataTableLoader: the 22 read-only tables, each loaded from its file on first access and
// kept for the whole process. Keyed tables map ID to row, grouped tables GroupID to (ID to
// row); all iterate in file order. Rows are shared read-only.
//
//   const auto& stat = DataTableLoader::instance().Stat();
//   const DataTable_Stat& row = *stat.at(10);        // a missing row throws std::out_of_range
//
// An absent file gives an empty table (and no message) when a property reads it; the game's
// start-up (LoadAllData_Editor) requires all 22. Bytes that do not decode, or that go on
// after the rows, throw RecordDecodeError; nothing is stored, so the next access tries again.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataTable/DataTableTypes.h"

// The row types: a unit that reads a table's rows includes that row's header
// (game/DataTable/Rows/), so a unit reading the text table is not rebuilt for a change of
// the stat row.
struct DataTable_Achievement;
struct DataTable_Currency;
struct DataTable_Enemy;
struct DataTable_EnemyGroup;
struct DataTable_EnemyUpgrade;
struct DataTable_Global;
struct DataTable_Mode_Benchmark;
struct DataTable_Mode_Benchmark_ModuleGroup;
struct DataTable_Mode_ExtraStage;
struct DataTable_Mode_Infinity;
struct DataTable_Mode_Overclock;
struct DataTable_Mode_Sector;
struct DataTable_Module;
struct DataTable_Module_Share_Correction;
struct DataTable_Node;
struct DataTable_PSE_Option;
struct DataTable_Resource_Packing;
struct DataTable_Stat;
struct DataTable_Text;
struct DataTable_Tutorial;
struct DataTable_Weapon;
using DataTable_Node_Prev = DataTable_Node;

class DataTableLoader {
 public:
  // Bytes of the asset at an address ("Assets/Content/DataTable/binary/stat.bytes"), or
  // nothing when the asset is absent.
  using BytesSource = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view address)>;

  static constexpr std::string_view AddressFormat = "Assets/Content/DataTable/binary/{0}";
  static std::string AddressOf(std::string_view fileName);

  // The process's loader. Every call takes the lock, also once the loader exists.
  static DataTableLoader& instance();
  // The source the process's loader reads from; set it before the first instance() call.
  // Without one it reads files under the content folder beside the executable.
  static void SetDefaultBytesSource(BytesSource source);

  // A loader of its own over a source (tools and tests).
  explicit DataTableLoader(BytesSource source);
  DataTableLoader(const DataTableLoader&) = delete;
  DataTableLoader& operator=(const DataTableLoader&) = delete;

  const KeyedTable<DataTable_Achievement>& Achievement();
  const KeyedTable<DataTable_Currency>& Currency();
  const GroupedTable<DataTable_Enemy>& Enemy();
  const GroupedTable<DataTable_EnemyGroup>& EnemyGroup();
  const KeyedTable<DataTable_EnemyUpgrade>& EnemyUpgrade();
  const KeyedTable<DataTable_Global>& Global();
  const KeyedTable<DataTable_Mode_Benchmark>& Mode_Benchmark();
  const GroupedTable<DataTable_Mode_Benchmark_ModuleGroup>& Mode_Benchmark_ModuleGroup();
  const GroupedTable<DataTable_Mode_ExtraStage>& Mode_ExtraStage();
  const KeyedTable<DataTable_Mode_Infinity>& Mode_Infinity();
  const GroupedTable<DataTable_Mode_Overclock>& Mode_Overclock();
  const KeyedTable<DataTable_Mode_Sector>& Mode_Sector();
  const GroupedTable<DataTable_Module>& Module();
  const KeyedTable<DataTable_Module_Share_Correction>& Module_Share_Correction();
  const GroupedTable<DataTable_Node>& Node();
  const GroupedTable<DataTable_Node_Prev>& Node_Prev();
  const KeyedTable<DataTable_PSE_Option>& PSE_Option();
  const KeyedTable<DataTable_Resource_Packing>& Resource_Packing();
  const KeyedTable<DataTable_Stat>& Stat();
  const KeyedTable<DataTable_Text>& Text();
  const GroupedTable<DataTable_Tutorial>& Tutorial();
  const KeyedTable<DataTable_Weapon>& Weapon();

  // Reads every table once, in the order above. A table that is absent (missing, not a
  // regular file, unreadable) or fails to decode stops it there with RecordDecodeError.
  void LoadAllData_Editor();
  // Loads again each listed table whose file name matches one of the 22 exactly, replacing
  // the stored table; other names are passed over. Tables handed out before stay valid.
  void LoadAllData(const std::vector<std::string>& fileNames);

  // `required`: an absent file throws instead of giving an empty table.
  template <typename T>
  KeyedTable<T> LoadTableData(std::string_view fileName, bool required = false) const;
  template <typename T>
  GroupedTable<T> LoadGroupTableData(std::string_view fileName, bool required = false) const;

 private:
  template <typename T>
  std::optional<std::vector<std::shared_ptr<T>>> ReadRows(std::string_view fileName, bool required) const;
  static void LogMissingKey(std::string_view fileName, std::string_view error);
  static void LogDuplicateKey(std::string_view fileName, std::int32_t key);

  static std::mutex _lock;
  static std::unique_ptr<DataTableLoader> _instance;

  BytesSource source_;
  // Tables replaced by LoadAllData stay alive: consumers may still hold references into them.
  std::vector<std::shared_ptr<const void>> retired_;
  std::shared_ptr<const KeyedTable<DataTable_Achievement>> _Achievement;
  std::shared_ptr<const KeyedTable<DataTable_Currency>> _Currency;
  std::shared_ptr<const GroupedTable<DataTable_Enemy>> _Enemy;
  std::shared_ptr<const GroupedTable<DataTable_EnemyGroup>> _EnemyGroup;
  std::shared_ptr<const KeyedTable<DataTable_EnemyUpgrade>> _EnemyUpgrade;
  std::shared_ptr<const KeyedTable<DataTable_Global>> _Global;
  std::shared_ptr<const KeyedTable<DataTable_Mode_Benchmark>> _Mode_Benchmark;
  std::shared_ptr<const GroupedTable<DataTable_Mode_Benchmark_ModuleGroup>> _Mode_Benchmark_ModuleGroup;
  std::shared_ptr<const GroupedTable<DataTable_Mode_ExtraStage>> _Mode_ExtraStage;
  std::shared_ptr<const KeyedTable<DataTable_Mode_Infinity>> _Mode_Infinity;
  std::shared_ptr<const GroupedTable<DataTable_Mode_Overclock>> _Mode_Overclock;
  std::shared_ptr<const KeyedTable<DataTable_Mode_Sector>> _Mode_Sector;
  std::shared_ptr<const GroupedTable<DataTable_Module>> _Module;
  std::shared_ptr<const KeyedTable<DataTable_Module_Share_Correction>> _Module_Share_Correction;
  std::shared_ptr<const GroupedTable<DataTable_Node>> _Node;
  std::shared_ptr<const GroupedTable<DataTable_Node_Prev>> _Node_Prev;
  std::shared_ptr<const KeyedTable<DataTable_PSE_Option>> _PSE_Option;
  std::shared_ptr<const KeyedTable<DataTable_Resource_Packing>> _Resource_Packing;
  std::shared_ptr<const KeyedTable<DataTable_Stat>> _Stat;
  std::shared_ptr<const KeyedTable<DataTable_Text>> _Text;
  std::shared_ptr<const GroupedTable<DataTable_Tutorial>> _Tutorial;
  std::shared_ptr<const KeyedTable<DataTable_Weapon>> _Weapon;
};

// Decodes a table file's bytes as a list of rows; nil (instead of a list) is an error.
template <typename T>
std::vector<std::shared_ptr<T>> DecodeTableRows(std::span<const std::uint8_t> bytes,
                                                std::string_view fileName);
