#pragma once
// The desktop hardware cursor images by kind and their click point, a settings asset.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Sprite.h"
#include "engine/math/Vector2.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

enum class Enum_CursorType : std::int32_t { Default = 0, Click = 1, FocusOnTarget = 2 };

struct CursorSettingScriptable {
  static constexpr const char* ASSET_PATH = Addresses::kCursorSettings;

  std::map<Enum_CursorType, std::shared_ptr<const engine::Sprite>> cursorSettings;
  // The click point within the image, in image pixels from its top-left.
  engine::Vector2 cursorHotspot;
};
