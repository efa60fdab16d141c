#pragma once
// The rows of one tutorial group as the queue and the frame read them: in table order, from
// the tutorial table, or from rows a test puts in its place.
//
//   auto first = TutorialRows::FirstRow(30);       // delays, focus point, page template
//   if (first && TutorialRows::IsPopupTutorial(*first)) ...
#include <cstdint>
#include <optional>
#include <vector>

#include "game/DataTable/Rows/DataTable_Tutorial.h"

namespace TutorialRows {

// Every row of the group in table order; empty for an unknown group.
std::vector<DataTable_Tutorial> Group(std::int32_t groupId);
// The group's first row in table order; nothing for a group without rows.
std::optional<DataTable_Tutorial> FirstRow(std::int32_t groupId);
// A first row whose page-template address is longer than 4 characters opens the paged popup;
// a shorter (blank) one only moves the map.
bool IsPopupTutorial(const DataTable_Tutorial& firstRow);
// The rows that stand in for the whole table until reset with nothing (tests).
void SetForTest(std::optional<std::vector<DataTable_Tutorial>> rows);

}  // namespace TutorialRows
