#pragma once
// Asset addresses are content paths ("Assets/Content/Prefabs/Popup.prefab"), written
// with or without the engine extension. Normalising trims them, turns '\' into '/',
// drops "." and empty segments and a known extension, and refuses anything that
// would leave the content root: ".." segments and absolute paths.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetAddress {
 public:
  static constexpr std::string_view kContentRoot = "Assets/Content/";

  // The canonical key, or nothing when the address is empty or refused.
  static std::optional<std::string> Normalize(std::string_view address, bool dropExtension = true);
  // Why Normalize refused it ("" when it did not).
  static std::string RefusalReason(std::string_view address);
  // The path below the content root ("Prefabs/Popup"); addresses outside the
  // "Assets/Content/" prefix are read as already relative to it.
  static std::string RelativeToContent(const std::string& normalized);
  // The last segment ("Assets/Content/Scenes/Title" -> "Title").
  static std::string LastSegment(const std::string& normalized);
};

}  // namespace engine
