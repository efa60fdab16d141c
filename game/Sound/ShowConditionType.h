#pragma once
// Conditions under which a scene shows (or plays) its alternative content; a flag set.
#include <cstdint>

namespace Velkor {

enum class ShowConditionType : std::int32_t {
  None = 0,
  NodeLevel = 1,
  SectorStage = 2,
  OverclockStage = 4,
  BenchmarkStage = 8,
  ExtraStage = 16,
  GameClear = 32,
};

constexpr bool HasFlag(ShowConditionType set, ShowConditionType flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr ShowConditionType operator|(ShowConditionType a, ShowConditionType b) {
  return static_cast<ShowConditionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace Velkor
