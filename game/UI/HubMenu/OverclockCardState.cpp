/*
 * Derives a card's state from its level rows and the cleared ids. Build first finds the last
 * cleared row, then chooses the offered row and status, and finally fills four stat rows from that
 * choice.
 */
#include "game/UI/HubMenu/OverclockCardState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

std::size_t IndexOfLevel(const std::vector<OverclockCardState::Level>& levels, std::int32_t level) {
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].level == level) return i;
  return levels.size();
}

}  // namespace

OverclockCardState OverclockCardState::Build(const std::vector<Level>& levels,
                                             const std::vector<std::int32_t>& cleared) {
  OverclockCardState s;
  if (levels.empty()) return s;
  // levels.size() stands for "none found", as in IndexOfLevel; if the highest cleared id is not
  // among these rows, the card is treated as uncleared.
  std::size_t lastCleared = levels.size();
  if (!cleared.empty()) {
    const std::int32_t highest = *std::max_element(cleared.begin(), cleared.end());
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (levels[i].id == highest) lastCleared = i;
  }
  if (lastCleared < levels.size()) {
    s.IsClear = true;
    // Looked up by level number, so the rows need not be sorted by level.
    const std::size_t next = IndexOfLevel(levels, levels[lastCleared].level + 1);
    s.isLastData = next == levels.size();
    s.offered = s.isLastData ? lastCleared : next;
    s.status = s.isLastData ? Status::Cleared : Status::InProgress;
  } else {
    // The lowest level, the first of equal ones.
    s.offered = 0;
    for (std::size_t i = 1; i < levels.size(); ++i)
      if (levels[i].level < levels[s.offered].level) s.offered = i;
  }

  const Level& offered = levels[s.offered];
  for (std::size_t n = 0; n < 4; ++n) {
    StatRow& row = s.stats[n];
    row.statId = offered.statId[n];
    row.shown = row.statId >= 1;
    if (!row.shown) continue;
    switch (s.status) {
      case Status::Pending:
        row.before = 0.0f;
        row.after = offered.statValue[n];
        break;
      case Status::InProgress: {
        float sum = 0;
        // With levels 1 to 3 and level 2 cleared, before is the sum of slot n over levels 1 and 2,
        // and after adds level 3. Slots are added by position; statId is not compared.
        for (std::int32_t level = 1; level <= levels[lastCleared].level; ++level) {
          const std::size_t at = IndexOfLevel(levels, level);
          if (at == levels.size())
            throw std::runtime_error("overclock level " + std::to_string(level) + " has no row");
          sum += levels[at].statValue[n];
        }
        row.before = sum;
        row.after = sum + offered.statValue[n];
        break;
      }
      case Status::Cleared:
        row.before.reset();
        row.after = offered.statValue[n];
        break;
    }
  }
  return s;
}
