#pragma once
// Data tables for tests, served from memory: encoded rows by file name behind a loader of
// their own, a stat row for every stat id, and a filler for a row's numbered
// (stat id, value) columns.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/Stat/StatId.h"

// Encoded tables by file name ("stat.bytes").
using EncodedTables = std::map<std::string, std::vector<std::uint8_t>>;

// A loader that answers every address by its file name alone.
inline std::unique_ptr<DataTableLoader> MemoryTableLoader(EncodedTables tables) {
  auto files = std::make_shared<const EncodedTables>(std::move(tables));
  return std::make_unique<DataTableLoader>(
      [files](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
        const std::string name(address.substr(address.rfind('/') + 1));
        const auto it = files->find(name);
        if (it == files->end()) return std::nullopt;
        return it->second;
      });
}

// One stat row per stat id, named, with floor 0 and start value 0.
inline std::vector<DataTable_Stat> EveryStatRow() {
  std::vector<DataTable_Stat> rows;
  rows.reserve(kStatIdList.size());
  for (const StatIdInfo& info : kStatIdList) {
    DataTable_Stat row;
    row.ID = info.id;
    row.stat = std::string(info.name);
    rows.push_back(row);
  }
  return rows;
}

// Writes the pairs in order into the row's stat_ID_0k / stat_v_0k columns (three, four or
// six of them); columns past the pairs are (0, 0) and pairs past the columns are dropped.
template <typename Row>
void SetStatPairs(Row& row, std::vector<std::pair<int, double>> pairs) {
  pairs.resize(6);
  const auto set = [&](std::int32_t& id, BigDouble& value, std::size_t k) {
    id = pairs[k].first;
    value = pairs[k].second;
  };
  set(row.stat_ID_01, row.stat_v_01, 0);
  set(row.stat_ID_02, row.stat_v_02, 1);
  set(row.stat_ID_03, row.stat_v_03, 2);
  if constexpr (requires(Row & r) { r.stat_ID_04; }) set(row.stat_ID_04, row.stat_v_04, 3);
  if constexpr (requires(Row & r) { r.stat_ID_06; }) {
    set(row.stat_ID_05, row.stat_v_05, 4);
    set(row.stat_ID_06, row.stat_v_06, 5);
  }
}
