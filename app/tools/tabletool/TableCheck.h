#pragma once
// The cross-reference check of a set of loaded tables: every problem that would make a
// consumer fail or misbehave at run time, as one line each ("stat.bytes: no row for ...").
#include <string>
#include <vector>

#include "game/DataTable/DataTableLoader.h"

class TableCheck {
 public:
  // Loads every table through the loader; a table that does not decode is a problem too.
  static std::vector<std::string> Run(DataTableLoader& tables);
};
