#pragma once
// Area masks for navigation queries, built from area names.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct NavMeshExtensions {
  // 1 shifted left by the name's area index; -1 (all areas) when the name is not an area.
  static int32_t GetLayerMaskFromName(std::string_view name);
  // The OR of the masks of the names that are areas; -1 (all areas) when none is.
  static int32_t GetLayerMaskFromNames(std::span<const std::string> names);
};
