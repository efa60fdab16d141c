#pragma once
// What one overclock card shows for its group: the level it offers, how far the group is
// cleared, and each reward stat before and after that level. Pure, so the card's rules are
// tested without a scene.
//
//   OverclockCardState card = OverclockCardState::Build(levels, clearedDataIds);
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct OverclockCardState {
  struct Level {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::array<std::int32_t, 4> statId{};
    std::array<float, 4> statValue{};
  };
  enum class Status { Pending, InProgress, Cleared };
  struct StatRow {
    bool shown = false;
    std::int32_t statId = 0;
    std::optional<float> before;  // none once every level is cleared
    float after = 0;
  };

  // Index into the group's levels of the row the card offers (or, all cleared, the last
  // cleared row itself).
  std::size_t offered = 0;
  bool IsClear = false;
  bool isLastData = false;
  Status status = Status::Pending;
  std::array<StatRow, 4> stats{};

  bool CanDeploy() const { return !(IsClear && isLastData); }

  // levels: the group's rows in table order (not empty). Throws when a level between 1 and
  // the last cleared one has no row (the cumulative reward needs every level).
  static OverclockCardState Build(const std::vector<Level>& levels, const std::vector<std::int32_t>& cleared);
};
