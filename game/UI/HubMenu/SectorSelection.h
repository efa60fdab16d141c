#pragma once
// Which sectors the sector picker offers: every cleared sector in id order, then the next
// stage after the highest cleared one; on a fresh save only the first stage. Pure, so the
// picker's rules are tested without a scene.
//
//   SectorSelection s = SectorSelection::Build(rows, clearedIds, lastSelectedIndex);
#include <cstdint>
#include <vector>

struct SectorSelection {
  struct Row {
    std::int32_t id = 0;
    std::int32_t stage = 0;
    std::int32_t release = 0;
  };

  std::vector<std::int32_t> selectableSectorList;
  int currentSectorIndex = 0;
  // Valid table rows minus one.
  int maxSectorIndex = -1;

  // rows: the sector table in table order; cleared: saved cleared ids (any order).
  // lastSelected: the remembered list index, -1 for none. A remembered index beyond the list
  // (a save reset shortened it) falls back to the newest entry. Throws when a cleared id has
  // no row in the table.
  // The remembered index after a deploy: deploying the newest entry forgets the choice, so
  // the picker opens on the newest entry again next time.
  static int RememberAfterDeploy(int lastSelected, int listCount) {
    return lastSelected + 1 == listCount ? -1 : lastSelected;
  }

  static SectorSelection Build(const std::vector<Row>& rows, std::vector<std::int32_t> cleared,
                               int lastSelected);
};
