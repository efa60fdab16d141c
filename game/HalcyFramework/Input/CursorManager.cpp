/*
 * Replaces the system cursor with the Default image from the settings asset. Each check returns
 * false before anything is changed, so a failure leaves the system cursor in place.
 */
#include "game/HalcyFramework/Input/CursorManager.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Input/CursorSettingScriptable.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"

bool CursorManager::Init() {
  // Mobile platforms leave before the asset is loaded, and without an error.
  if (MobilePlatform::IsMobile()) return false;
  auto settings = engine::Engine::Current().assets().LoadSettings<CursorSettingScriptable>(
      CursorSettingScriptable::ASSET_PATH);
  if (!settings) {
    engine::Log::Error(std::string("[CursorManager] Cursor settings asset missing at '") +
                       CursorSettingScriptable::ASSET_PATH + "'; keeping the system cursor");
    return false;
  }
  auto it = settings->cursorSettings.find(Enum_CursorType::Default);
  // The entry may be present yet hold no image, so both cases are tested before the dereference
  // below.
  if (it == settings->cursorSettings.end() || !it->second) {
    engine::Log::Error(
        "[CursorManager] The cursor settings have no Default cursor; keeping the system cursor");
    return false;
  }
  if (!engine::InputSystem::SetCursorImage(*it->second, settings->cursorHotspot)) {
    engine::Log::Error("[CursorManager] The Default cursor image has no pixels; keeping the system cursor");
    return false;
  }
  return true;
}
