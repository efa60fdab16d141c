/*
 * Maps a parameter name to a field of the SceneParameter singleton and writes the parsed number
 * there, leaving the field unchanged on failure.
 */
#include "game/GameFlow/SceneParameterOption.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "game/GameFlow/SceneParameter.h"

bool ApplySceneParameterOption(const std::string& name, const std::string& value, std::string& error) {
  SceneParameter& p = *SceneParameter::instance();
  std::int32_t* field = name == "SectorId"            ? &p.SectorId
                        : name == "OverclockGroupId"  ? &p.OverclockGroupId
                        : name == "OverclockDataId"   ? &p.OverclockDataId
                        : name == "ExtraStageGroupId" ? &p.ExtraStageGroupId
                        : name == "InfinityId"        ? &p.InfinityId
                                                      : nullptr;
  if (!field) {
    error = fmt::format("unknown scene parameter '{}'", name);
    return false;
  }
  std::int32_t v = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, v);
  // Both tests are needed: "20x" parses as 20 without an error but stops at the x, so only the
  // pointer check rejects it. Empty text and 3000000000, too big for 32 bits, fail through ec.
  if (ec != std::errc() || ptr != end) {
    error = fmt::format("scene parameter {} wants a whole number, not '{}'", name, value);
    return false;
  }
  *field = v;
  return true;
}
