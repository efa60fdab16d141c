/*
 * Decodes MessagePack bytes and returns the outer array's elements, refusing any other kind of
 * value before the conversion to a vector.
 */
#include "game/DevTools/HalcyEditorSheetManager.h"

#include <stdexcept>
#include <string>

std::vector<nlohmann::json> HalcyEditorSheetManager::LoadBytes(const std::vector<std::uint8_t>& bytes) {
  const nlohmann::json list = nlohmann::json::from_msgpack(bytes);
  if (!list.is_array())
    throw std::runtime_error(std::string("an editor sheet holds a list, not ") + list.type_name());
  return list.get<std::vector<nlohmann::json>>();
}
