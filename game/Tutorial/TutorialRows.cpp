/*
 * Looks up a group's tutorial rows and returns them as copies, from the loaded table or from the
 * rows given to SetForTest. FirstRow goes through Group, so both sources are chosen in one place.
 */
#include "game/Tutorial/TutorialRows.h"

#include <utility>

#include "game/DataTable/DataTableLoader.h"

namespace TutorialRows {
namespace {
std::optional<std::vector<DataTable_Tutorial>>& Override() {
  static std::optional<std::vector<DataTable_Tutorial>> rows;
  return rows;
}
}  // namespace

std::vector<DataTable_Tutorial> Group(std::int32_t groupId) {
  std::vector<DataTable_Tutorial> rows;
  // An override holding an empty list still counts as set: every group then reads as having no
  // rows.
  if (const auto& stand = Override()) {
    for (const DataTable_Tutorial& row : *stand)
      if (row.GroupID == groupId) rows.push_back(row);
    return rows;
  }
  const auto& table = DataTableLoader::instance().Tutorial();
  const auto group = table.find(groupId);
  if (group == table.end()) return rows;
  for (const auto& [id, row] : group->second)
    if (row) rows.push_back(*row);
  return rows;
}

std::optional<DataTable_Tutorial> FirstRow(std::int32_t groupId) {
  std::vector<DataTable_Tutorial> rows = Group(groupId);
  if (rows.empty()) return std::nullopt;
  // Moves from the local copy, so the table keeps its row.
  return std::move(rows.front());
}

bool IsPopupTutorial(const DataTable_Tutorial& firstRow) {
  return firstRow.templates && firstRow.templates->size() > 4;
}

void SetForTest(std::optional<std::vector<DataTable_Tutorial>> rows) { Override() = std::move(rows); }

}  // namespace TutorialRows
