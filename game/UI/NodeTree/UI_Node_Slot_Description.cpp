/*
 * Fills one panel entry by turning two text names into localized text.
 */
#include "game/UI/NodeTree/UI_Node_Slot_Description.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/DataTable/Enum/EnumNames.h"
#include "game/HalcyFramework/Localization/GlobalText.h"

namespace {
std::string TextOf(const std::string& key) {
  if (const auto id = EnumFromName<TextEnum>(key)) return GlobalText::GetGlobal(*id);
  engine::Log::Error(fmt::format("[UI_Node_Slot_Description] '{}' names no text", key));
  return key;
}
}  // namespace

void UI_Node_Slot_Description::Init(const std::string& titleKey, const std::string& descriptionKey) {
  // TextOf runs only for a label that is set, so an unset label also skips the check of its key
  // and the error for a bad one.
  if (auto* title = t_Title.Get()) title->SetText(TextOf(titleKey));
  if (auto* description = t_Description.Get()) description->SetText(TextOf(descriptionKey));
}
