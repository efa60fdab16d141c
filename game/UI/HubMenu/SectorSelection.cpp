/*
 * Works out which sectors can be picked and which one starts selected: the cleared ones plus the
 * next stage, or the first stage when nothing is cleared. Rows with an id above 9 and a positive
 * release count as valid.
 */
#include "game/UI/HubMenu/SectorSelection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

SectorSelection SectorSelection::Build(const std::vector<Row>& rows, std::vector<std::int32_t> cleared,
                                       int lastSelected) {
  SectorSelection s;
  std::vector<Row> valid;
  valid.reserve(rows.size());
  for (const Row& r : rows)
    if (r.id > 9 && r.release > 0) valid.push_back(r);
  s.maxSectorIndex = static_cast<int>(valid.size()) - 1;

  std::erase_if(cleared, [](std::int32_t id) { return id <= 9; });
  std::sort(cleared.begin(), cleared.end());
  cleared.erase(std::unique(cleared.begin(), cleared.end()), cleared.end());

  if (cleared.empty()) {
    const auto first = std::find_if(valid.begin(), valid.end(), [](const Row& r) { return r.stage == 1; });
    // With no valid stage 1 row the list stays empty and the default index is kept.
    if (first == valid.end()) return s;
    s.selectableSectorList.push_back(first->id);
    s.currentSectorIndex = 0;
    return s;
  }

  // Complete tables are required: a cleared sector without its row is a broken install.
  for (std::int32_t id : cleared)
    if (std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return r.id == id; }))
      throw std::runtime_error("cleared sector " + std::to_string(id) + " has no row in the sector table");
  s.selectableSectorList = cleared;
  // cleared is sorted, so back() is the highest id, and the check above guarantees that its row is
  // found.
  const std::int32_t highest = cleared.back();
  const auto highestRow =
      std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.id == highest; });
  const auto next = std::find_if(valid.begin(), valid.end(), [&](const Row& r) {
    return r.id > highest && r.stage == highestRow->stage + 1;
  });
  if (next != valid.end()) s.selectableSectorList.push_back(next->id);
  const int last = static_cast<int>(s.selectableSectorList.size()) - 1;
  // With three entries, lastSelected 1 is kept, while -1 or 5 falls back to 2, the last entry.
  s.currentSectorIndex = lastSelected >= 0 && lastSelected <= last ? lastSelected : last;
  return s;
}
