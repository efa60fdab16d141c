#pragma once
// The summary of a set of tables: one line per table in loader order with its row count,
// and its group count for grouped tables.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/DataTable/DataTableLoader.h"

class TableSummary {
 public:
  // The lines; a table that does not decode gives an "error" line.
  static std::vector<std::string> Lines(DataTableLoader& tables, const std::filesystem::path& folder);
  // Prints the lines; returns 1 when a table did not decode, else 0.
  static int Print(DataTableLoader& tables, const std::filesystem::path& folder, std::FILE* out);
};
