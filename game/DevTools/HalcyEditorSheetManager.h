#pragma once
// Editor sheets: lists of objects an editor tool stored as MessagePack bytes (an array of
// values), read back for development scenes and tools.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

class HalcyEditorSheetManager {
 public:
  // The stored list. Bytes that are not a MessagePack array throw (nlohmann::json's
  // parse_error, or std::runtime_error for another value): a damaged sheet is the caller's to report.
  static std::vector<nlohmann::json> LoadBytes(const std::vector<std::uint8_t>& bytes);
};
