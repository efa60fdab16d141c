/*
 * Shows one currency's saved balance and hides the row until it is earned. OnAwake fills the icon,
 * colour and name and registers with the refresh manager; Refresh then handles the amount and
 * visibility, and OnOnDestroy unregisters. The visibility flag is kept in the save data, so it
 * does not depend on this object's lifetime.
 */
#include "game/UI/Currency/UI_Currency_HaveData.h"

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"
#include "game/SaveData/SaveDataManager.h"

std::string UI_Currency_HaveData::ValueText(std::int32_t value) {
  return "x" + engine::FormatInteger(value, "#,##0");
}

void UI_Currency_HaveData::OnAwake() {
  if (currencyType != CurrencyType::None) {
    const auto* found = ExDataTableLoader::ExData_Currency().TryGet(currencyType);
    if (found && *found) {
      const auto& currency = **found;
      if (engine::Image* icon = img_CurrencyIcon.Get()) {
        if (currency.Icon_resource && !currency.Icon_resource->empty())
          icon->SetSprite(ResourceLoader::instance()->LoadSprite(*currency.Icon_resource));
        icon->SetColor(currency.ColorCode ? HalcyUtils::HexColor(*currency.ColorCode) : engine::Color::white);
      }
      if (engine::Text* name = t_CurrencyName.Get()) name->SetText(GlobalText::GetGlobal(currency.name));
    } else {
      engine::Log::Error(
          fmt::format("[UI_Currency_HaveData] no currency row for type {}", static_cast<int>(currencyType)));
    }
  }
  // Registered even without a currency type; Refresh then just hides the row.
  RefreshManager::instance()->RegisterRefreshable(gameObject());
}

void UI_Currency_HaveData::OnOnDestroy() {
  // The manager may already be gone during teardown, hence the null test here.
  if (RefreshManager* refresh = RefreshManager::instance()) refresh->UnregisterRefreshable(gameObject());
}

void UI_Currency_HaveData::Show(bool shown) {
  engine::GameObject* target = row ? row.Get() : &gameObject();
  // Compares first, so a refresh that changes nothing makes no activation call.
  if (engine::ActiveSelf(*target) != shown) engine::SetActive(*target, shown);
}

void UI_Currency_HaveData::Refresh() {
  if (currencyType == CurrencyType::None) {
    Show(false);
    return;
  }
  SaveDataManager& saves = SaveDataManager::instance();
  const std::int32_t value = saves.GetCurrency(currencyType).ToRoundInt();
  isVisible = saves.GetCurrencyVisible(currencyType);
  engine::Text* label = t_CurrencyValue.Get();
  // Comparing the label's own text as well catches another writer that replaced it while the
  // balance stayed the same.
  if (label && (!isValueTextCached || value != cachedValue || label->text() != cachedValueText)) {
    cachedValueText = ValueText(value);
    label->SetText(cachedValueText);
    cachedValue = value;
    isValueTextCached = true;
  }
  // Balance 5 with the flag unset shows the row and sets the flag; a later balance of 0 still
  // shows because the flag is set.
  const bool shown = value > 0 || isVisible;
  // Once shown the currency stays shown, also at 0 (the flag is written only when it changes).
  if (shown && !isVisible) saves.SetCurrencyVisible(currencyType, true);
  Show(shown);
}
