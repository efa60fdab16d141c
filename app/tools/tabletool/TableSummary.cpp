/*
 * Walks the table list, loads through the given loader and writes one padded line per table. A
 * table that throws costs only its own line, so the rest are still reported. The folder serves
 * only to mark absent files, and Print finds failures by searching the finished lines.
 */
#include "app/tools/tabletool/TableSummary.h"

#include <fmt/format.h>

#include "game/DataTable/DataTableList.h"
#include "game/DataTable/DataTableLoader.inl"

namespace {

template <typename Row, bool Grouped>
std::size_t RowCount(const DataTableOf<Row, Grouped>& table) {
  if constexpr (Grouped) {
    // The table's size counts groups here: groups of 3 and 2 entries give 5 rows, not 2.
    std::size_t rows = 0;
    for (const auto& [group, entries] : table) rows += entries.size();
    return rows;
  } else {
    return table.size();
  }
}

}  // namespace

std::vector<std::string> TableSummary::Lines(DataTableLoader& tables, const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  ForEachDataTable([&](auto descriptor) {
    using Row = typename decltype(descriptor)::Row;
    const std::string name(descriptor.fileName);
    const bool present = std::filesystem::exists(folder / name);
    try {
      // LoadTableData / LoadGroupTableData read without storing, like a fresh loader would.
      std::string counts;
      if (descriptor.grouped) {
        // The outer test runs at run time, so this branch is compiled for every row type; the
        // inner one leaves out the grouped load for rows with no GroupID.
        if constexpr (requires(Row r) { r.GroupID; }) {
          const auto table = tables.LoadGroupTableData<Row>(descriptor.fileName);
          counts = fmt::format("rows {:>5}  groups {:>4}", RowCount<Row, true>(table), table.size());
        }
      } else {
        const auto table = tables.LoadTableData<Row>(descriptor.fileName);
        counts = fmt::format("rows {:>5}", RowCount<Row, false>(table));
      }
      lines.push_back(
          fmt::format("{:<28} {:<34} {}{}", descriptor.property, name, counts, present ? "" : "  (absent)"));
    } catch (const std::exception& e) {
      lines.push_back(fmt::format("{:<28} {:<34} error: {}", descriptor.property, name, e.what()));
    }
  });
  return lines;
}

int TableSummary::Print(DataTableLoader& tables, const std::filesystem::path& folder, std::FILE* out) {
  int result = 0;
  for (const auto& line : Lines(tables, folder)) {
    std::fprintf(out, "%s\n", line.c_str());
    // Must match the text written by the catch in Lines; the "(absent)" mark alone leaves the
    // result 0.
    if (line.find(" error: ") != std::string::npos) result = 1;
  }
  return result;
}
