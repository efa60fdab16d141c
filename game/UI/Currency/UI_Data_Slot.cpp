/*
 * Fills a currency row by one of two paths that end in the same ApplyLook and SetValue calls.
 * InitData uses the derived currency lookup and starts at 0, with later amounts coming through
 * SetValue; SetData uses the plain table and takes the amount at once. SetValue remembers its last
 * value and text to skip needless label writes.
 */
#include "game/UI/Currency/UI_Data_Slot.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"

std::string UI_Data_Slot::ValueText(std::int32_t value) { return "x " + engine::FormatInteger(value, "#,##0"); }

void UI_Data_Slot::ApplyLook(const std::optional<std::string>& icon, const std::optional<std::string>& color,
                             const std::string& name) {
  if (engine::Image* image = img_Icon.Get()) {
    // Without an icon address the previous sprite stays, while the colour is still set, to white
    // when there is no code.
    if (icon && !icon->empty()) image->SetSprite(ResourceLoader::instance()->LoadSprite(*icon));
    image->SetColor(color ? HalcyUtils::HexColor(*color) : engine::Color::white);
  }
  if (engine::Text* label = t_dataName.Get()) label->SetText(name);
}

bool UI_Data_Slot::InitData(CurrencyType type, const OrderedMap<CurrencyType, int>* currencies) {
  const auto& lookup = ExDataTableLoader::ExData_Currency();
  const auto* row = lookup.TryGet(type);
  // Tested before any member changes, so an unknown type leaves the slot showing what it had.
  if (!row || !*row) {
    engine::Log::Error(fmt::format("[UI_Data_Slot] no currency row for type {}", static_cast<int>(type)));
    return false;
  }
  currencyType = type;
  ApplyLook((*row)->Icon_resource, (*row)->ColorCode, GlobalText::GetGlobal((*row)->name));
  dict_Currency = currencies;
  SetValue(0);
  isInit = true;
  return true;
}

void UI_Data_Slot::SetValue(std::int32_t value) {
  engine::Text* label = t_dataValue.Get();
  if (!label) return;
  // writtenValue_ starts empty, so the first SetValue(0) writes "x 0" and a second one returns
  // here.
  if (writtenValue_ == value && label->text() == writtenText_) return;
  writtenText_ = ValueText(value);
  writtenValue_ = value;
  label->SetText(writtenText_);
  ++valueWrites_;
}

bool UI_Data_Slot::SetData(CurrencyType type, std::int32_t amount) {
  const auto& table = DataTableLoader::instance().Currency();
  auto it = table.find(static_cast<std::int32_t>(type));
  if (it == table.end() || !it->second) {
    engine::Log::Error(fmt::format("[UI_Data_Slot] no currency row {}", static_cast<int>(type)));
    return false;
  }
  currencyType = type;
  ApplyLook(it->second->Icon_resource, it->second->ColorCode, GlobalText::GetGlobal(it->second->name));
  SetValue(amount);
  isInit = true;
  return true;
}
