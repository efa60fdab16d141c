/*
 * Reads and writes the editor id through preferences; each read refreshes _editorId, so an earlier
 * returned reference shows the new value too.
 */
#include "game/HalcyFramework/Services/ClientConfigManager.h"

#include "engine/platform/Preferences.h"

namespace {
constexpr std::string_view kEditorIdKey = "_editorId";
}  // namespace

const std::string& ClientConfigManager::editorId() {
  _editorId = engine::Preferences::GetString(kEditorIdKey, "");
  return _editorId;
}

void ClientConfigManager::set_editorId(const std::string& value) {
  _editorId = value;
  engine::Preferences::SetString(kEditorIdKey, value);
}
