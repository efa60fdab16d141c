#include "game/HalcyFramework/Utils/NavMeshExtensions.h"

#include "engine/runtime/NavigationAreas.h"

namespace {

// A 32-bit shift count wraps, so an index past 31 folds back instead of being undefined.
int32_t AreaBit(int index) { return static_cast<int32_t>(1u << (static_cast<uint32_t>(index) & 31u)); }

}  // namespace

int32_t NavMeshExtensions::GetLayerMaskFromName(std::string_view name) {
  const int index = engine::NavigationAreas::IndexOf(name);
  return index < 0 ? -1 : AreaBit(index);
}

int32_t NavMeshExtensions::GetLayerMaskFromNames(std::span<const std::string> names) {
  int32_t mask = 0;
  bool any = false;
  for (const std::string& name : names) {
    const int index = engine::NavigationAreas::IndexOf(name);
    if (index < 0) continue;
    mask |= AreaBit(index);
    any = true;
  }
  return any ? mask : -1;
}
